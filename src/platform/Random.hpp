// Seeded random numbers that are the same with every compiler, and digests and secrets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  void Seed(std::uint64_t seed) { state_ = seed; }
  /// A whole number from low to high, both included.
  int Between(int low, int high);
  /// From 0 up to, but not including, 1.
  double Fraction();
  /// One item of a list that is not empty.
  template <class List>
  const auto& Pick(const List& list) {
    return list[Between(0, static_cast<int>(list.size()) - 1)];
  }
  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Between(0, i)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// A seed from the operating system.
std::uint64_t FreshSeed();
/// Lowercase hexadecimal digits from the operating system's secure generator.
std::string SecretHex(std::size_t digits);
/// The MD5 digest in lowercase hexadecimal.
std::string Md5(std::string_view text);
/// The SHA-256 digest as its 32 bytes.
std::string Sha256(std::string_view text);

}  // namespace platform
