#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/persistence/json.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

// Records as JSON files, enciphered or plain as the profile says. The two modes have different file names, so
// they never read each other's. An empty `path` is the packaged folder. Failures throw, naming the file.
namespace orv::SerilizationTool {

std::string JsonFilePath(std::string_view fileName, std::string_view path);
bool HasJsonFile(std::string_view fileName, std::string_view path);

// The file is replaced durably: a failure leaves the old one whole.
void WriteJsonText(std::string_view json, std::string_view fileName, std::string_view path);
void ReadJsonText(std::string_view fileName, std::string_view path,
                  const std::function<void(std::string_view)>& parse);

template <class T>
void JsonSerilize(const T& record, std::string_view fileName, std::string_view path) {
  WriteJsonText(ToJson(record), fileName, path);
}

template <class T>
T JsonDeserilize(std::string_view fileName, std::string_view path) {
  T record;
  ReadJsonText(fileName, path, [&](std::string_view json) { record = FromJson<T>(json); });
  Log(Format("读取数据完毕{}", T::kTypeName));
  return record;
}

}  // namespace orv::SerilizationTool
