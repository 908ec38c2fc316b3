#pragma once

#include <string>
#include <vector>

#include "world/buildings/building_mark.h"

namespace orv {

class Collider;
class Puppet;
class SpriteRenderer;

// A facility: a marked plot until it is built, and then the look that the player chose for its type.
class DecoBase : public BuildingMark {
 public:
  virtual void Build(const LayoutEntry& layout);

  std::vector<Node*> coinParents;  // where its dropped coins land
  int decoType = 0;

  Node& CoinSpawnPt() const { return *picture_; }
  void InitDeco(int type);
  void SetDecoToNull();
  void BuildDeco(int decoID, bool isAnim, bool isNeedFocus);
  void UponClickOnDecos();

 protected:
  // Takes the look of a table row, by the row's resource name.
  virtual void SetSkin(const std::string& skinName) = 0;
  // Parts of the picture, `offset` above the facility's own depth.
  SpriteRenderer& AddSprite(std::string name, int offset);
  Puppet& AddPuppet(const LayoutEntry& layout, int offset);

 private:
  void OnTap() override { UponClickOnDecos(); }
  std::string LockHint() const;
  void ShowRow(int decoID);
  Routine BuildDecoCo(int decoID, bool isNeedFocus);

  Collider* collider = nullptr;
  Node* site_ = nullptr;
  Node* picture_ = nullptr;
};

// A facility that is one still picture.
class SpriteDecoBase : public DecoBase {
 public:
  void Build(const LayoutEntry& layout) override;

  SpriteRenderer* decoSprite = nullptr;

 private:
  void SetSkin(const std::string& skinName) override;
};

// A facility that moves, but that nobody rides.
class Deco_QQQ : public DecoBase {
 public:
  void Build(const LayoutEntry& layout) override;

 private:
  void SetSkin(const std::string& skinName) override;

  Puppet* puppet_ = nullptr;
};

}  // namespace orv
