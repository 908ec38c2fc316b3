/*
 * Collects the short texts that tell the player why an action was refused.
 */
#pragma once

namespace orv::Const {

// Refusals shown through EventCode::ShowWarningContent.
inline constexpr char NotEnoughMoney[] = "金币不足";
inline constexpr char NotEnoughWrench[] = "扳手不足";
inline constexpr char NotEnoughMHTicket[] = "盲盒券不足";
inline constexpr char NotEnoughStar[] = "星级不足";
inline constexpr char NotEnoughMHType[] = "不同种盲盒的数量不足";
inline constexpr char NotEnoughWheelTicket[] = "转盘钥匙不足";
inline constexpr char FuncLocked[] = "该功能尚未解锁";
// Unlike the texts above, this one has a placeholder: {0} must be filled in before it is shown.
inline constexpr char FuncLocked_Star[] = "需要星级图片{0}解锁";

}  // namespace orv::Const
