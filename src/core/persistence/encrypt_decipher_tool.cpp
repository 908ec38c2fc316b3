/*
 * Converts between plain text and enciphered Base64 text. Encrypt runs the cipher and then encodes
 * the bytes, and Decipher undoes the two steps in reverse order. Both directions share RunAes, and
 * the overloads without a key take it from the game configuration.
 */
#include "core/persistence/encrypt_decipher_tool.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "core/config/game_config_data.h"

namespace orv::EncryptDecipherTool {
namespace {

constexpr std::size_t kBlockBytes = 16;

// The numbers are the ones EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::string RunAes(std::string_view input, std::string_view key, Direction direction) {
  if (key.size() != kKeyBytes) throw std::runtime_error("the save key is not 32 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 32 become
  // 48.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first step that fails. When deciphering, the final step checks the
  // padding, which is where a wrong key usually shows.
  const bool done = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                                      static_cast<int>(direction)) &&
                    EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input),
                                     static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail);
  if (!done) {
    throw std::runtime_error(direction == Direction::Encrypt
                                 ? "the cipher failed"
                                 : "cannot be deciphered: it is damaged or was saved under another key");
  }
  // Drops the unused spare room; when deciphering, the padding is already left out of the two
  // counts.
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // with room for the terminator
  // Base64 turns 3 bytes into 4 characters, so 16 bytes give 24. The returned length leaves out
  // the terminator, and the resize cuts it off.
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  // Trailing blanks would hide the "=" signs from the count below. A text of blanks alone becomes
  // empty, decodes to length 0 and is refused.
  text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size()));
  if (length <= 0) throw std::runtime_error("is not Base64 text");
  // The decoder counts the padding as bytes.
  bytes.resize(length - text.ends_with('=') - text.ends_with("=="));
  return bytes;
}

}  // namespace

std::string Encrypt(std::string_view content) {
  return Encrypt(content, GameConfig().saveKey);
}

std::string Decipher(std::string_view content) {
  return Decipher(content, GameConfig().saveKey);
}

std::string Encrypt(std::string_view content, std::string_view key) {
  return ToBase64(RunAes(content, key, Direction::Encrypt));
}

std::string Decipher(std::string_view content, std::string_view key) {
  return RunAes(FromBase64(content), key, Direction::Decrypt);
}

}  // namespace orv::EncryptDecipherTool
