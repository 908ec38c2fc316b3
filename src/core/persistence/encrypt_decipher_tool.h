#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The cipher of the save file: AES-256 in ECB mode with PKCS#7 padding, as Base64 text. It keeps a save from
// casual editing and no more. Every operation throws std::runtime_error when it cannot do its work.
namespace orv::EncryptDecipherTool {

inline constexpr std::size_t kKeyBytes = 32;

// With the profile's `saveKey`.
std::string Encrypt(std::string_view content);
std::string Decipher(std::string_view content);

std::string Encrypt(std::string_view content, std::string_view key);
std::string Decipher(std::string_view content, std::string_view key);

}  // namespace orv::EncryptDecipherTool
