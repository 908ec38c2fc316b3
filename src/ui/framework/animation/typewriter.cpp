/*
 * Turns a tagged text into the frames of a typewriter. The tags are first cut out and noted by
 * their place in the bare text, then put back as the typing reaches them. Empty content gives no
 * frames.
 */
#include "ui/framework/animation/typewriter.h"

#include "engine/base/utf8.h"

namespace orv {
namespace {

struct Tag {
  size_t position;  // in the bare text
  std::u32string text;
};

// Each position is counted with the earlier tags already cut out. A tag without its closing
// bracket takes the rest of the text.
std::vector<Tag> TakeTags(std::u32string& text) {
  std::vector<Tag> tags;
  for (size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != U'<') continue;
    const size_t end = text.find(U'>', at);
    tags.push_back({at, text.substr(at, end == text.npos ? end : end - at + 1)});
    text.erase(at, tags.back().text.size());
  }
  return tags;
}

std::u32string Without(std::u32string text, const std::u32string& piece) {
  for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at)) text.erase(at, piece.size());
  return text;
}

}  // namespace

std::vector<std::string> TypingFrames(std::string_view content) {
  std::u32string bare = DecodeUtf8(content);
  const std::vector<Tag> tags = TakeTags(bare);
  std::vector<std::string> frames;
  std::u32string typed;
  size_t next = 0;
  for (size_t position = 0; position < bare.size(); ++position) {
    if (next < tags.size() && tags[next].position == position) typed += tags[next++].text;
    typed += bare[position];
    // An odd number of tags passed means that a pair is open, so the frame borrows its closing
    // tag.
    const bool inside = next % 2 == 1 && next < tags.size();
    frames.push_back(EncodeUtf8(typed + (inside ? tags[next].text : U"") + U"<color=#ffffff00>" +
                                Without(bare, typed) + U"</color>"));
  }
  return frames;
}

}  // namespace orv
