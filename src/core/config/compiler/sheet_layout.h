#pragma once

// Where things stand on a sheet, counted from 0.
namespace orv {

constexpr int kCommentRow = 0;
constexpr int kTypeRow = 1;
constexpr int kNameRow = 2;
constexpr int kFirstDataRow = 3;

}  // namespace orv
