// Fixed-size records as their stored bytes.
//
// A record type derives from RecordImage<N> and names its fields with descriptors
// declared once, one line a field, at the offsets of the file layout:
//
//   namespace rules {
//   inline constexpr At<std::int16_t> NextBowlerID{0};
//   inline constexpr TextAt LeagueName{1, 40};
//   }
//   struct TLeagueRules : RecordImage<8192> {};
//   if (r.Get(rules::NextBowlerID) > 0) ...
//
// Scalars are little-endian whatever the host. A record read and written unchanged is
// byte-identical: bytes no field names survive, and a text field keeps the bytes past
// its length as they were read.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace nrx {

// A scalar (integer, enum-sized integer, float or double) at a byte offset.
template <class T>
struct At {
  static_assert(std::is_arithmetic_v<T>, "a record field is a number");
  std::size_t off;
};

// A run of `count` scalars starting at `off`, `stride` bytes apart (the size of T
// when 0). Index 0 is the first element.
template <class T>
struct ArrayAt {
  static_assert(std::is_arithmetic_v<T>, "a record field is a number");
  std::size_t off;
  std::size_t count;
  std::size_t stride = 0;
  constexpr At<T> operator[](std::size_t i) const {
    return At<T>{off + i * (stride ? stride : sizeof(T))};
  }
};

// A length-prefixed text: one length byte at `off`, then `cap` characters.
struct TextAt {
  std::size_t off;
  std::size_t cap;
};

// A run of `count` length-prefixed texts of capacity `cap`, `stride` bytes apart
// (cap + 1 when 0).
struct TextArrayAt {
  std::size_t off;
  std::size_t count;
  std::size_t cap;
  std::size_t stride = 0;
  constexpr TextAt operator[](std::size_t i) const {
    return TextAt{off + i * (stride ? stride : cap + 1), cap};
  }
};

// A block of raw bytes, for nested records and reserved areas.
struct BytesAt {
  std::size_t off;
  std::size_t len;
};

namespace detail {

template <class T>
T LoadLittle(const std::uint8_t* p) {
  using U = std::conditional_t<
      sizeof(T) == 1, std::uint8_t,
      std::conditional_t<sizeof(T) == 2, std::uint16_t,
                         std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
  U u = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // The stored order is the host's: one unaligned load.
    std::memcpy(&u, p, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i)
      u |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
  }
  return std::bit_cast<T>(u);
}

template <class T>
void StoreLittle(std::uint8_t* p, T v) {
  using U = std::conditional_t<
      sizeof(T) == 1, std::uint8_t,
      std::conditional_t<sizeof(T) == 2, std::uint16_t,
                         std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
  U u = std::bit_cast<U>(v);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(p, &u, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(T); ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

[[noreturn]] inline void OutOfRecord() {
  throw std::out_of_range("field beyond the record");
}

}  // namespace detail

template <std::size_t N>
class RecordImage {
 public:
  static constexpr std::size_t Size = N;

  template <class T>
  T Get(At<T> f) const {
    Check(f.off, sizeof(T));
    return detail::LoadLittle<T>(bytes.data() + f.off);
  }
  template <class T>
  void Set(At<T> f, T v) {
    Check(f.off, sizeof(T));
    detail::StoreLittle<T>(bytes.data() + f.off, v);
  }

  // The text cut to its length byte (and to the capacity, should the length byte
  // claim more than the field holds).
  std::string Get(TextAt f) const {
    Check(f.off, f.cap + 1);
    std::size_t len = bytes[f.off];
    if (len > f.cap) len = f.cap;
    return std::string(reinterpret_cast<const char*>(bytes.data() + f.off + 1), len);
  }
  // The same text in place, for as long as the record stands.
  std::string_view View(TextAt f) const {
    Check(f.off, f.cap + 1);
    std::size_t len = bytes[f.off];
    if (len > f.cap) len = f.cap;
    return {reinterpret_cast<const char*>(bytes.data() + f.off + 1), len};
  }
  // Stores at most `cap` characters; the bytes past the new length keep what they held.
  void Set(TextAt f, std::string_view v) {
    Check(f.off, f.cap + 1);
    std::size_t len = v.size() < f.cap ? v.size() : f.cap;
    bytes[f.off] = static_cast<std::uint8_t>(len);
    if (len) std::memcpy(bytes.data() + f.off + 1, v.data(), len);
  }

  std::span<const std::uint8_t> Get(BytesAt f) const {
    Check(f.off, f.len);
    return {bytes.data() + f.off, f.len};
  }
  std::span<std::uint8_t> Mutable(BytesAt f) {
    Check(f.off, f.len);
    return {bytes.data() + f.off, f.len};
  }
  void Set(BytesAt f, std::span<const std::uint8_t> v) {
    Check(f.off, f.len);
    std::size_t len = v.size() < f.len ? v.size() : f.len;
    if (len) std::memcpy(bytes.data() + f.off, v.data(), len);
  }

  void Clear() { bytes.fill(0); }
  std::uint8_t* data() { return bytes.data(); }
  const std::uint8_t* data() const { return bytes.data(); }

  bool operator==(const RecordImage&) const = default;

  std::array<std::uint8_t, N> bytes{};

 private:
  static void Check(std::size_t off, std::size_t len) {
    if (off + len > N) detail::OutOfRecord();
  }
};

// A field of record type `Rec` read from stored bytes where they lie (a record the read
// cache keeps, looked at without a copy).
template <class Rec, class T>
T GetStored(const std::uint8_t* bytes, At<T> f) {
  if (f.off + sizeof(T) > Rec::Size) detail::OutOfRecord();
  return detail::LoadLittle<T>(bytes + f.off);
}

}  // namespace nrx
