#include "reports/recap/recap_forms.h"

#include <stdexcept>

namespace nrx {

namespace {

//  parts paper across down  width height pitch lower first pitch lines team-hdcp
constexpr std::array<TRecapForm, kRecapFormKinds> kForms = {{
    {1, 5.5f, 2, 1, 4, 5, 4.1f, 5.1f, 1.5f, 0.25f, 0, 3.75f},
    {3, 5.5f, 2, 1, 4, 5, 4.1f, 5.5f, 1.5f, 0.25f, 0, 3.75f},
    {1, 11, 1, 2, 8, 4.8f, 8, 5.0f, 1.77f, 0.25f, 0, 4.02f},
    {3, 11, 2, 1, 4, 5, 4.1f, 5.8f, 1.5f, 0.25f, 0, 3.75f},
    {3, 11, 1, 2, 8, 5.25f, 8, 5.25f, 1.25f, 0.25f, 0, 3.5f},
    {1, 5.5f, 2, 1, 4, 5, 3.97f, 5.25f, 1.8f, 0.25f, 0, 4.0f},
    {3, 11, 1, 2, 8, 5.5f, 8, 5.5f, 1.5f, 0.5f, 5, 4.0f},
    {3, 11, 1, 1, 8, 4.15f, 8, 5.5f, 1.9f, 0.5f, 2, 4.0f},
}};

using Row = std::array<TRecapPoint, kRecapFormKinds>;
// One row per item, kinds 0 to 7.
constexpr std::array<Row, static_cast<std::size_t>(TRecapItem::Count)> kItems = {{
    // Heading
    {{{0.05f, 0.15f},
      {0.75f, 0.65f},
      {0.05f, 0.15f},
      {0.75f, 0.65f},
      {1.55f, 0.05f},
      {0.1f, 0.35f},
      {0.2f, 0.6f},
      {0.2f, 1.2f}}},
    // Week
    {{{6.25f, 0.7f},
      {6.7f, 0.65f},
      {6.25f, 0.7f},
      {6.7f, 0.65f},
      {5.75f, 0.5f},
      {0.7f, 1},
      {4.4f, 0.3f},
      {4.4f, 0.7f}}},
    // Date
    {{{7.45f, 0.7f},
      {7.55f, 0.65f},
      {7.45f, 0.7f},
      {7.55f, 0.65f},
      {7, 0.5f},
      {0.2f, 1},
      {1.7f, 0.3f},
      {1.7f, 0.7f}}},
    // WeekRight
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.9f, 0.925f}, {4.4f, 5.8f}, {4.4f, 5.8f}}},
    // DateRight
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.9f, 0.75f}, {1.4f, 5.8f}, {1.4f, 5.8f}}},
    // Lane
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.9f, 1.1f}, {0.9f, 0.3f}, {0.9f, 0.7f}}},
    // LanesRight
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7.9f, 1.1f}, {0.9f, 5.8f}, {0.9f, 5.8f}}},
    // WeekLaneLine
    {{{3.85f, 1}, {0, 0}, {7.7f, 1.26f}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    // SpecialMessage
    {{{0.05f, 0.7f},
      {4.25f, 0.2f},
      {0.1f, 0.95f},
      {4.25f, 0.23f},
      {1.5f, 4.55f},
      {2, 1.05f},
      {0, 0},
      {0, 0}}},
    // SecretaryLine
    {{{0.25f, 0.5f},
      {4.45f, 0.37f},
      {0.25f, 0.45f},
      {4.45f, 0.4f},
      {1.65f, 4.75f},
      {3, 0.75f},
      {0, 0},
      {0, 0}}},
    // StartTime
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.2f, 0.75f}, {2.95f, 0.3f}, {2.95f, 0.7f}}},
    // TreasurerLine
    {{{3.25f, 0.5f},
      {4.55f, 0.52f},
      {0.45f, 0.65f},
      {4.55f, 0.55f},
      {1.8f, 4.95f},
      {3, 0.9f},
      {0, 0},
      {0, 0}}},
    // AverageColumn
    {{{0, 0.35f},
      {0.05f, 0.3f},
      {0, 0.45f},
      {0, 0.35f},
      {0.4f, 0.45f},
      {0.09f, 0.3f},
      {0.1f, 0.45f},
      {0.1f, 0.45f}}},
    // HandicapColumn
    {{{1.7f, 0.25f},
      {1.7f, 0.25f},
      {2.2f, 0.4f},
      {1.7f, 0.25f},
      {3.1f, 0.4f},
      {1.57f, 0.35f},
      {0.7f, 0.35f},
      {0, 0}}},
    // TotalHandicapColumn
    {{{3.2f, 0.25f},
      {3.3f, 0.25f},
      {6.65f, 0.4f},
      {3.3f, 0.25f},
      {6.35f, 0.4f},
      {3.2f, 0.25f},
      {5.8f, 0.5f},
      {5.8f, 0.5f}}},
    // NameColumn
    {{{0.43f, 1.25f},
      {0.43f, 1.25f},
      {0.58f, 1.75f},
      {0.43f, 1.25f},
      {1.25f, 1.75f},
      {0.49f, 1.25f},
      {1.65f, 2.4f},
      {1.2f, 3}}},
    // GameColumn
    {{{2, 0.38f},
      {2, 0.43f},
      {2.4f, 0.55f},
      {2, 0.43f},
      {2.4f, 0.55f},
      {1.93f, 0.3875f},
      {4.3f, 0.5f},
      {4.3f, 0.5f}}},
    // TotalColumn
    {{{3.75f, 0.4f},
      {3.75f, 0.5f},
      {3.75f, 0.6f},
      {3.75f, 0.5f},
      {3.75f, 0.6f},
      {4.35f, 0.5f},
      {5.8f, 0.6f},
      {5.8f, 0.6f}}},
    // TeamLine
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {0.6f, 1},
      {0, 0}}},
    // TeamAverage
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {0.1f, 4.1f},
      {0.1f, 2.9f}}},
    // TeamHandicap
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {0.7f, 4.1f},
      {0, 0}}},
    // SecondTeamValue
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {6, 4.5f},
      {6, 3.3f}}},
    // TeamCode
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {4.95f, 0.3f},
      {4.95f, 0.7f}}},
    // TeamIdentifier
    {{{0.2f, 1},
      {0.55f, 1},
      {0.2f, 1.26f},
      {0.55f, 1},
      {1.6f, 0.72f},
      {0.25f, 1.3f},
      {0.15f, 0.3f},
      {0.15f, 0.7f}}},
    // SecondTeamOffset
    {{{4, 0}, {4.2f, 0}, {0, 4.3f}, {4.2f, 0}, {0, 5.25f}, {4.02f, 0}, {0, 5.5f}, {0, 4.15f}}},
}};

void CheckKind(int kind) {
  if (kind < 0 || kind >= kRecapFormKinds)
    throw std::out_of_range("recap form kind " + std::to_string(kind));
}

}  // namespace

const TRecapForm& RecapForm(int kind) {
  CheckKind(kind);
  return kForms[static_cast<std::size_t>(kind)];
}

const TRecapPoint& RecapItem(TRecapItem item, int kind) {
  CheckKind(kind);
  return kItems[static_cast<std::size_t>(item)][static_cast<std::size_t>(kind)];
}

std::string RecapFormName(int kind) {
  static constexpr const char* kNames[kRecapFormKinds] = {
      "Plain Paper  8.5\"x5.5\" ",    "Three-Part Half Page Form", "Plain Paper  8.5\"x11\"",
      "Three-Part Form with Rosters", "Three-Part Full Page Form", "Laser Multi-Part Form",
      "ABC Team Recap Form",          "ABC Doubles/Singles Form"};
  CheckKind(kind);
  return kNames[kind];
}

}  // namespace nrx
