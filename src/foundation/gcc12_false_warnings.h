// GCC 12, when it optimises, misreads a few copies inside std::string as overlapping,
// oversized or out of bounds and warns about sound code: a literal joined to or put into
// a string (GCC bugs 105651 and 105329) and a short string's own buffer (GCC bug 109299),
// all gone in later compilers. NRX_GCC12_STRING_COPY_BEGIN and _END bracket each
// statement it misreads and silence those four warnings there only, so that they still
// report the rest of the code; other compilers see nothing but an empty declaration.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define NRX_GCC12_STRING_COPY_BEGIN                                               \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"") \
      _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"")                   \
          _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")               \
              _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") static_assert(true)
#define NRX_GCC12_STRING_COPY_END _Pragma("GCC diagnostic pop") static_assert(true)
#else
#define NRX_GCC12_STRING_COPY_BEGIN static_assert(true)
#define NRX_GCC12_STRING_COPY_END static_assert(true)
#endif
