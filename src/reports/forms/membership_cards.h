// Membership application cards, three to a page, each with its receipt stub: the men's
// and women's applications and the youth registration card, filled
// from the listed bowlers or blank, fronts, backs or both for two-sided printing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrx {

// Card kinds: 1 men's, 2 women's, 3 youth, 0 youth with one bowler a page (three cards).
inline constexpr std::uint8_t kCardsYouthEach = 0;
inline constexpr std::uint8_t kCardsMen = 1;
inline constexpr std::uint8_t kCardsWomen = 2;
inline constexpr std::uint8_t kCardsYouth = 3;
// Sides: 1 fronts, 2 backs, 3 both (the backs on the report's last page).
inline constexpr std::uint8_t kCardFronts = 1;
inline constexpr std::uint8_t kCardBacks = 2;
inline constexpr std::uint8_t kCardBothSides = 3;

// `bowlers` are bowler IDs as decimal texts in print order; an empty list prints a page
// of blank cards. The flag and the page height are not used by the cards. The
// preview's result.
int PrintMembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                const std::vector<std::string>& bowlers, std::uint8_t sides,
                                float pageHeight);
// The Sport cards, in the same arguments; the youth card has no Sport back, so kind 3
// prints fronts only.
int PrintSportMembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                     const std::vector<std::string>& bowlers, std::uint8_t sides,
                                     float pageHeight);

}  // namespace nrx
