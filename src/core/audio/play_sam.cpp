/*
 * Looks the id up in the sound table and hands the row's name to Sound, as music or as an effect
 * by the row's type.
 */
#include "core/audio/play_sam.h"

#include "core/audio/sound.h"
#include "core/config/dbase.h"
#include "core/log.h"

namespace orv {

AudioSource* FunctionScript::PlaySAM(int id) {
  constexpr int kMusic = 1;
  constexpr int kEffect = 2;
  const SAMInfo* row = DBase::allSAMName().Find(id);
  if (!row) {
    LogRed("注意检查：音乐音效表里没有id:{0}", id);
    return nullptr;
  }
  if (row->type == kMusic) return &Sound::Instance().PlayBgMusic(row->name);
  // A type other than these two plays nothing, and logs nothing.
  return row->type == kEffect ? Sound::Instance().PlaySfx(row->name) : nullptr;
}

}  // namespace orv
