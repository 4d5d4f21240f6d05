/*
 * Turns a 64-bit state into repeatable numbers, and wraps OpenSSL for secrets and digests. The
 * same seed and the same calls give the same results; SecretHex and FreshSeed stand outside that
 * sequence.
 */
#include "platform/Random.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace platform {

// SplitMix64: the standard library's distributions differ between implementations.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Between(int low, int high) {
  // No number is drawn here, so an empty or single-value range leaves the sequence where it was.
  if (high <= low) return low;
  // Widened first, since the count for the full int range does not fit an int. For 1 to 6 it is 6,
  // and a draw of 20 gives 1 + 20 % 6 = 3.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result stays below 1.
double Random::Fraction() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

std::uint64_t FreshSeed() { return std::stoull(SecretHex(16), nullptr, 16); }

std::string SecretHex(std::size_t digits) {
  // Rounded up for odd counts: 5 digits take 3 bytes, whose 6 digits are cut to 5.
  std::vector<unsigned char> bytes((digits + 1) / 2);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no secure random bytes");
  return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, digits);
}

std::string Md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Sha256(std::string_view text) {
  std::array<unsigned char, 32> digest{};
  if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return {digest.begin(), digest.end()};
}

}  // namespace platform
