/*
 * Covers how the workshop cleans, refuses and stores the name of an assembled toy. KeptName trims
 * and shortens, NameRefusal returns a message or an empty string for an acceptable name, and
 * Assemble applies the same cleaning before it stores the toy.
 */
#include "state/features/workshop.h"

#include "core/config/dbase.h"
#include "core/text/illegal_word_detection.h"
#include "state/records/possessions.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using namespace Workshop;

class WorkshopTest : public GameFixture {
 protected:
  WorkshopTest() {
    DBase::Init();
    IllegalWordDetection::Init();
    BeginGame();
  }

  // The pointers lead into the loaded table, so the parts are valid only while that table stays
  // unchanged.
  static ToyParts Parts() {
    const auto& parts = DBase::allBodyParts();
    return {&parts[1], &parts[6], &parts[13], &parts[18]};
  }
};

TEST_F(WorkshopTest, ANameLosesTheSpacesAtItsEndsAndIsCutAfterThat) {
  const struct {
    const char *typed, *kept;
  } cases[] = {
      {"熊熊", "熊熊"},
      {" Mr Big Bear ", "Mr Big Bear"},
      {"Mr Big Bear Bo", "Mr Big Bear"},     // the cut ends on a space
      {"   Mr Big Bear Bo", "Mr Big Bear"},  // the spaces cost no letters
      {"　小 熊　 ", "小 熊"},               // the space of a Chinese input method, and one inside
      {"一二三四五六七八九十甲乙丙", "一二三四五六七八九十甲乙"},  // by characters, not bytes
      {"   ", ""},
      {"", ""},
  };
  // The limit is 12 characters, applied after trimming: "Mr Big Bear Bo" is cut to "Mr Big Bear "
  // and loses its last space, which leaves 11.
  for (const auto& c : cases) EXPECT_EQ(KeptName(c.typed), c.kept) << '"' << c.typed << '"';
}

TEST_F(WorkshopTest, ANameOfSpacesIsRefusedAsAnEmptyOneAndAToyKeepsTheTrimmedName) {
  EXPECT_EQ(NameRefusal(""), "输入名字不能为空");
  // Trimming comes before the check for emptiness, and it covers the wide space too.
  EXPECT_EQ(NameRefusal("  　 "), "输入名字不能为空");
  EXPECT_EQ(NameRefusal(" 熊熊 "), "");
  EXPECT_EQ(NameRefusal(" cnm "), "输入名字包含敏感词汇");

  // Assemble gets the raw text, so it must clean the name itself rather than rely on the caller.
  const AssembledMH toy = Assemble(Parts(), " Mr Big Bear Bo");
  EXPECT_EQ(toy.mhName, "Mr Big Bear");
  EXPECT_EQ(Game().baseInfo.currentAssembledMhs.back().mhName, "Mr Big Bear");
}

}  // namespace
}  // namespace orv
