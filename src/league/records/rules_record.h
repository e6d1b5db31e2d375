// The league rules record: record 0 of <league>.nxr, 8192 bytes, little-endian, its
// fields packed at odd offsets. The last two bytes hold a check word over the rest.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/person_format.h"
#include "foundation/real48.h"
#include "foundation/record_image.h"

namespace nrx {

// The three address records inside the rules record are TAddressEntry records
// (foundation/person_format.h); the league calls their first two fields the name of
// the place and its contact person.
namespace address {
inline constexpr TextAt Name = address_entry::Company;
inline constexpr TextAt Contact = address_entry::Name;
inline constexpr TextAt Street = address_entry::Street;
inline constexpr TextAt City = address_entry::City;
inline constexpr TextAt State = address_entry::State;
inline constexpr TextAt Zip = address_entry::Zip;
inline constexpr TextArrayAt Phones = address_entry::Phones;
}  // namespace address

// A field of an address record held at `block`.
constexpr TextAt InAddress(BytesAt block, TextAt field) {
  return TextAt{block.off + field.off, field.cap};
}

// Dates and times are date-time day numbers (days since 30 Dec 1899, the fraction the
// time of day). Bytes no field names are kept as read.
namespace rules {
inline constexpr At<std::int16_t> NextBowlerID{0};
inline constexpr At<std::int16_t> CurrentWeek{2};
// Index c - 1 for class c (1 men .. 4 girls).
inline constexpr ArrayAt<std::uint8_t> SexClassSwitch{4, 4};
inline constexpr At<std::uint8_t> NumSexClasses{8};
inline constexpr ArrayAt<std::uint8_t> SexClassList{9, 4};  // the classes in use, in order
inline constexpr At<std::uint8_t> SingleSexClass{13};
inline constexpr At<std::uint8_t> ScoresEntered{58};
inline constexpr At<std::uint16_t> VersionLastUsed{59};
inline constexpr At<std::uint16_t> VersionCreated{61};
inline constexpr At<std::uint16_t> VersionHighest{63};
inline constexpr At<std::uint16_t> VersionLowest{65};
inline constexpr At<std::uint8_t> ResultsPassMark{68};  // cleared by the week results pass
inline constexpr At<std::uint8_t> NeedsRecompute{69};
inline constexpr At<std::uint8_t> ShortLineupSeen{73};
inline constexpr BytesAt OwnerAddress{78, 217};  // address record (namespace address)
inline constexpr BytesAt CenterAddress{295, 217};
inline constexpr TextAt CenterName{295, 35};  // the rules editor allows 30
inline constexpr BytesAt AssocAddress{512, 217};
inline constexpr TextAt LeagueName{729, 40};
inline constexpr At<double> StartDate{770};  // date-time day numbers
inline constexpr At<double> BowlingTime{778};
inline constexpr At<double> EndingTime{786};
inline constexpr At<double> LastWeekDate{794};
inline constexpr At<std::uint8_t> OpponentsPerWeek{802};
inline constexpr At<std::uint8_t> Season{803};
inline constexpr At<std::uint8_t> BowlingType{804};
inline constexpr At<std::int16_t> PresidentID{805};
inline constexpr At<std::int16_t> VicePresidentID{807};
inline constexpr At<std::int16_t> SecretaryID{809};
inline constexpr At<std::int16_t> TreasurerID{811};
inline constexpr At<std::int16_t> CoachID{813};
inline constexpr At<std::int16_t> YouthDirectorID{815};
inline constexpr At<std::int16_t> OfficerID7{817};
inline constexpr At<std::int16_t> NumWeeks{819};
inline constexpr At<std::int16_t> FinalWeek{821};
inline constexpr At<std::uint16_t> NumTeams{823};
inline constexpr At<std::uint16_t> HighestTeamNumber{825};
inline constexpr At<std::uint16_t> HighestTeamRecord{827};
inline constexpr At<std::uint16_t> BowlersPerTeam{829};
inline constexpr At<std::uint16_t> LegalLineup{831};
inline constexpr At<std::uint16_t> FromRoster{833};
inline constexpr At<std::uint8_t> VacancyCount{835};
inline constexpr At<std::uint16_t> GamesPerWeek{836};
inline constexpr At<std::uint16_t> MaxScore{838};
inline constexpr At<std::uint8_t> Option841{841};
inline constexpr At<std::uint8_t> NextWeek{842};
inline constexpr At<std::int16_t> ProMinimumScore{843};
inline constexpr At<std::uint8_t> ProLeague{845};
inline constexpr At<std::uint8_t> LeagueFlags1{846};
inline constexpr At<std::uint8_t> LeagueFlags2{847};
inline constexpr At<std::uint16_t> LeagueFlags3{848};
inline constexpr At<std::uint8_t> LeagueFlags4{850};
inline constexpr At<std::uint8_t> LeagueFlags5{851};
inline constexpr At<std::uint8_t> PlannerBirthdays{852};
inline constexpr At<std::int16_t> SergeantID{853};
inline constexpr At<std::uint8_t> NewBowlerAverage{855};
inline constexpr At<std::uint8_t> Option856{856};
inline constexpr At<std::uint8_t> Option857Marker{857};
inline constexpr At<std::uint8_t> RecomputedByProgram{859};
inline constexpr At<std::uint8_t> SexType{860};
// Team make-up limits set by DeriveSexClasses; per-class entries index c - 1.
inline constexpr At<std::uint8_t> TeamMinTotal{861};
inline constexpr ArrayAt<std::uint8_t> TeamMinPerClass{862, 4};
inline constexpr At<std::uint8_t> BowlersPerTeamCopy{866};
inline constexpr ArrayAt<std::uint8_t> TeamMaxPerClass{867, 4};
inline constexpr At<std::uint8_t> ByeTeamNumber{871};
inline constexpr ArrayAt<std::int16_t> LeagueCounters{872, 5};
inline constexpr ArrayAt<std::uint8_t> LaneTable{882, 201};
inline constexpr At<std::uint8_t> NumSquads{1083};
inline constexpr BytesAt Squads{1084, 352};                 // 11 entries of 32 bytes
inline constexpr TextArrayAt SquadNames{1094, 11, 20, 32};  // the name in each entry
inline constexpr At<std::uint8_t> LastShortLineupTeam{1446};
inline constexpr At<std::uint8_t> ScoresEnteredCopy{1447};
inline constexpr At<std::uint8_t> AwardMailTo{1448};
inline constexpr At<std::uint8_t> YouthAwardMailTo{1449};
inline constexpr At<std::int16_t> DelegateID{1450};
inline constexpr TextAt MenSanctionNumber{1452, 10};
inline constexpr TextAt YouthSanctionNumber{1463, 10};
inline constexpr TextAt FourthSanctionNumber{1474, 10};
inline constexpr TextAt FourthAssocName{1485, 10};
inline constexpr TextAt LaneCertification{1496, 10};
inline constexpr At<std::uint8_t> AwardProgram{1507};
inline constexpr TextAt MenLeagueIdCode{1508, 5};
inline constexpr TextAt WomenLeagueIdCode{1514, 5};
inline constexpr TextAt YouthLeagueIdCode{1520, 5};
inline constexpr At<std::uint16_t> NumTeamDivisions{1577};
inline constexpr At<std::uint16_t> NumBowlerDivisions{1579};
inline constexpr At<std::uint8_t> DivisionFlags{1581};
inline constexpr ArrayAt<std::uint8_t> TeamDivisionSizes{1582, 16};
inline constexpr TextArrayAt TeamDivisionNames{1598, 16, 15};
inline constexpr TextArrayAt BowlerDivisionNames{1870, 16, 15};
// Pair k: entries 2k (low) and 2k + 1 (high).
inline constexpr ArrayAt<std::int16_t> DivisionRanges{2126, 34};
inline constexpr ArrayAt<std::uint8_t> DivisionAdmission{2194, 85};  // entry 5k + class
inline constexpr At<std::uint8_t> BowlerDivisionMethod{2279};
inline constexpr At<std::uint8_t> SplitParts{2280};
inline constexpr At<std::uint8_t> SplitStartsThisWeek{2281};
inline constexpr At<std::uint8_t> CurrentSplitPart{2282};
inline constexpr At<std::uint8_t> SplitStartingPart{2283};
inline constexpr At<std::uint8_t> SplitStartsNextWeek{2284};
inline constexpr ArrayAt<std::uint8_t> SplitStartWeeks{2285, 8};
inline constexpr At<std::uint8_t> SplitFlags{2293};
inline constexpr ArrayAt<std::int32_t> PartPointsCarried{2294, 27};
inline constexpr ArrayAt<std::int32_t> ResultsWork{2402, 3};
// Per-class tables: index = sex class 0..4 (0 the unknown class).
inline constexpr ArrayAt<std::int16_t> HdcpPercent{2414, 5};
inline constexpr ArrayAt<std::int16_t> HdcpBase{2424, 5};
inline constexpr ArrayAt<std::int16_t> HdcpNegPercent{2434, 5};
inline constexpr ArrayAt<std::int16_t> HdcpMax{2444, 5};
inline constexpr ArrayAt<std::uint8_t> ClassByte2454{2454, 5};
inline constexpr ArrayAt<std::int16_t> VacancyScore{2459, 5};
inline constexpr ArrayAt<std::int16_t> DummyScore{2469, 5};
inline constexpr ArrayAt<std::int16_t> AbsenteePins{2479, 5};
inline constexpr ArrayAt<std::int16_t> AbsenteePercent{2489, 5};
inline constexpr At<std::uint8_t> SameHdcpAllClasses{2499};
inline constexpr At<std::uint8_t> FirstNightScratch{2500};
inline constexpr At<std::int16_t> BookGames{2501};
inline constexpr At<std::uint8_t> BookWeeks{2503};
inline constexpr At<std::uint8_t> AverageDropLimitOn{2504};
inline constexpr At<std::int16_t> AverageDropLimitGames{2505};
inline constexpr At<std::uint8_t> HighAverageNoMostImproved{2507};
inline constexpr At<std::uint8_t> AbsenteeReductionOn{2508};
inline constexpr At<std::uint8_t> BookMethod{2509};
inline constexpr At<std::uint16_t> FirstAverageGames{2510};
inline constexpr At<std::int16_t> AbsenteeStepPins{2512};
inline constexpr At<std::int16_t> AbsenteeStepAfter{2514};
inline constexpr At<std::uint8_t> AbsenteeStepMode{2516};
inline constexpr At<std::uint8_t> FirstAverageMode{2517};
inline constexpr At<std::uint8_t> AbsenceCounterKind{2518};
inline constexpr At<std::int16_t> AverageDropLimitPins{2519};
inline constexpr At<std::int16_t> MinimumAverage{2521};
inline constexpr At<std::uint8_t> TeamHdcpMethod{2523};
inline constexpr At<std::int16_t> TeamHdcpPercent{2524};
inline constexpr At<std::int16_t> TeamHdcpBase{2526};
inline constexpr At<std::int16_t> TeamHdcpNegPercent{2528};
inline constexpr At<std::int16_t> TeamHdcpMax{2530};
inline constexpr At<std::int16_t> TeamMinAverage{2532};
inline constexpr At<std::int16_t> TeamHdcpBonusPercent{2534};
inline constexpr At<std::int16_t> TeamHdcpAboveBasePercent{2536};
inline constexpr At<std::uint8_t> BowlerPointsByPercent{2538};
inline constexpr At<std::uint8_t> TeamByPercent{2539};
inline constexpr At<std::uint8_t> PermanentSubsEligible{2540};
inline constexpr ArrayAt<std::int16_t> GamePoints{2541, 8};
inline constexpr At<std::uint8_t> ByePointsMode{2557};
inline constexpr At<std::int16_t> HighGamePoints{2558};
inline constexpr ArrayAt<std::int16_t> ScratchPoints{2560, 8};
inline constexpr At<std::uint8_t> ForfeitMode{2576};
inline constexpr At<std::int16_t> ForfeitPins1{2577};
inline constexpr At<std::uint8_t> ByeMode{2579};
inline constexpr At<std::int16_t> ForfeitPins2{2580};
inline constexpr ArrayAt<std::int16_t> ClassStartAverage{2588, 5};
inline constexpr At<std::int16_t> PlacePointsGame{2598};
inline constexpr At<std::int16_t> PlacePointsSeries{2600};
inline constexpr At<std::uint8_t> UseDrawTeam{2602};
inline constexpr ArrayAt<std::int16_t> PetersonRanges{2603, 120};  // rows of (low, high, points)
inline constexpr At<std::uint8_t> PetersonRangeCount{2843};
inline constexpr At<std::uint8_t> TeamTieRule{2845};
inline constexpr ArrayAt<std::int16_t> MatchGamePoints{2846, 8};
inline constexpr At<std::int16_t> PinsPerBonusPoint{2862};
inline constexpr At<std::uint8_t> MatchPointsApart{2864};
inline constexpr At<std::int16_t> MatchHighGamePoints{2865};
inline constexpr At<std::uint8_t> MatchByeRule{2867};
inline constexpr At<std::uint8_t> MatchVsSubstituteRule{2868};
inline constexpr At<std::uint8_t> MatchVsAbsentRule{2869};
inline constexpr At<std::uint8_t> MatchForfeitRule{2870};
inline constexpr At<std::int16_t> MatchByePins{2871};
inline constexpr At<std::int16_t> MatchVsAbsentPins{2873};
inline constexpr At<std::int16_t> MatchVsSubstitutePins{2875};
inline constexpr At<std::int16_t> MatchForfeitPins{2877};
inline constexpr At<std::uint8_t> Option2879{2879};
inline constexpr At<std::uint8_t> MatchTieToPresent{2880};
inline constexpr At<std::uint8_t> MatchTieToPresentSub{2881};
inline constexpr At<std::uint8_t> MatchHdcpByDifference{2882};
inline constexpr At<std::uint8_t> AbsentEarns{2883};
inline constexpr At<std::uint8_t> AbsentWinRule{2884};
inline constexpr At<std::uint8_t> BothMissingRule{2885};
inline constexpr At<std::int16_t> AwardGames{2886};
inline constexpr At<std::uint8_t> TemporarySubsEligible{2888};
inline constexpr At<std::int16_t> HdcpScoresFromGame{2889};
inline constexpr At<std::uint8_t> RetroHdcpOn{2891};
inline constexpr At<std::uint8_t> EarlyHdcpAverage{2892};
inline constexpr At<std::uint8_t> BowlerWeeklyPriority{2893};
inline constexpr At<std::uint8_t> BowlerSeasonPriority{2894};
inline constexpr At<std::uint8_t> MostImprovedExcluded{2895};
inline constexpr At<std::uint8_t> HighAverageExcluded{2896};
inline constexpr At<std::uint8_t> BowlerHdcpAwards{2897};
inline constexpr At<std::uint8_t> BowlerScratchAwards{2898};
inline constexpr At<std::uint8_t> BowlerPinsOverAwards{2899};
inline constexpr At<std::int16_t> EstablishGames{2901};
inline constexpr At<std::uint8_t> EstablishedIsBook{2903};
inline constexpr At<std::uint8_t> ZeroHdcpIncluded{2906};
inline constexpr At<std::uint8_t> PrebowlCountsForHighs{2907};
inline constexpr At<std::uint8_t> PrebowlCountsAssoc{2908};
inline constexpr At<std::uint8_t> BowlerTieRule{2909};
inline constexpr At<std::uint8_t> TeamScratchAwards{2910};
inline constexpr At<std::uint8_t> TeamHdcpAwards{2911};
inline constexpr At<std::uint8_t> TeamHdcpWeeks{2912};
inline constexpr At<std::uint8_t> TeamZeroHdcp{2913};
inline constexpr BytesAt Option2914{2914, 2};
inline constexpr At<std::uint8_t> TeamWeeklyPriority{2916};
inline constexpr At<std::uint8_t> TeamSeasonPriority{2917};
inline constexpr At<std::uint8_t> CurrentStandingSetup{2926};
// An unused byte, then a permutation of 1..31.
inline constexpr ArrayAt<std::uint8_t> ColumnOrder{2927, 32};
inline constexpr At<std::uint8_t> SheetShowsDate{2959};
inline constexpr At<std::uint16_t> SheetFlags{2960};
inline constexpr At<std::uint16_t> SheetSwitches{2962};
inline constexpr BytesAt StandingSetups{2964, 384};  // 3 setups of 128 bytes
inline constexpr At<std::int16_t> SheetPaperLength{3348};
inline constexpr BytesAt SheetOptions{3350, 42};
// Its first byte: 255 while next week's pairings do not have every team exactly once.
inline constexpr At<std::uint8_t> PairingProblem{3350};
inline constexpr std::uint8_t kPairingProblemSet = 255;
// The standing sheet's options inside SheetOptions (each stored layout carries them).
inline constexpr At<std::uint8_t> StandingsStyle{3351};  // 41..80
inline constexpr At<std::uint8_t> WeeklyBowlerPlaces{3352};
inline constexpr At<std::uint8_t> SeasonBowlerPlaces{3353};
inline constexpr At<std::uint8_t> WeeklyTeamPlaces{3354};
inline constexpr At<std::uint8_t> SeasonTeamPlaces{3355};
inline constexpr At<std::uint8_t> MostImprovedPlaces{3356};  // 0 is read as 3
inline constexpr At<std::uint8_t> HighAveragePlaces{3357};
inline constexpr At<std::uint8_t> HighMatchPointPlaces{3358};
inline constexpr At<std::uint8_t> LeastImprovedPlaces{3359};  // 0 is read as 3
inline constexpr At<std::uint8_t> RosterStyle{3360};
inline constexpr At<std::uint8_t> RosterOrder{3361};  // 0 team number, 1 lane, 2 standings
inline constexpr At<std::uint8_t> RosterHeading{3363};
inline constexpr At<std::uint8_t> AlphaListStyle{3364};
inline constexpr At<std::uint8_t> AverageListStyle{3366};
inline constexpr At<std::uint8_t> MatchPointListStyle{3368};
// Bit 1 lane after the team name, 2 team handicap, 3 "Today" and "Next Week", 4 team average.
inline constexpr At<std::uint8_t> RosterFlags{3369};
inline constexpr At<std::uint8_t> SubListStyle{3370};
inline constexpr At<std::uint8_t> SubListSort{3371};  // 0 name, 1 average, 2 match points
inline constexpr At<std::uint8_t> WeeklyTeamDown{3372};
inline constexpr At<std::uint8_t> WeeklyBowlerDown{3373};
inline constexpr At<std::uint8_t> SeasonBowlerDown{3374};
inline constexpr At<std::uint8_t> SeasonTeamDown{3375};
inline constexpr At<std::uint8_t> SeasonOverAvgPlaces{3376};
inline constexpr At<std::uint8_t> WeeklyOverAvgPlaces{3377};
inline constexpr At<std::uint8_t> MessageWidth{3378};  // 50..100, else 75
inline constexpr At<std::uint8_t> PressPlaces{3381};
inline constexpr At<std::uint8_t> StandingsTopTeams{3383};  // 0 all teams
inline constexpr At<std::int16_t> PressGameAbove{3384};
inline constexpr At<std::int16_t> PressSeriesAbove{3386};
// The press-sheet panel's trial options, carried with each layout.
inline constexpr At<std::uint8_t> PressByDivision{3379};
inline constexpr At<std::uint8_t> PressBySex{3380};
inline constexpr At<std::int16_t> PressTopPlaces{3388};
inline constexpr At<std::int16_t> PressTopAverages{3390};
// The standing sheet's own names for fields above.
inline constexpr At<std::uint8_t> SheetLayout = CurrentStandingSetup;  // 1 printed, 2 web, 3 press
inline constexpr ArrayAt<std::uint8_t> SheetItemOrder = ColumnOrder;
inline constexpr At<std::uint8_t> SheetNextWeekDate = SheetShowsDate;
inline constexpr At<std::uint16_t> SheetFlags2 = SheetSwitches;
inline constexpr At<std::uint8_t> StatsGrouping{3392};
inline constexpr At<std::uint8_t> StatsColumns{3393};
inline constexpr ArrayAt<std::uint8_t> StyleBytes{3394, 17};
inline constexpr At<std::uint8_t> Option3411{3411};
inline constexpr At<std::uint8_t> Option3412{3412};
inline constexpr At<std::uint8_t> Option3413{3413};
inline constexpr At<std::uint8_t> Option3414{3414};
// Bowlers without a sex class who have a series this week (the award run counts them).
inline constexpr At<std::int16_t> NoSexBowlers{3415};
inline constexpr At<std::uint8_t> Option3417{3417};
inline constexpr At<std::uint8_t> Option3418{3418};
inline constexpr At<std::uint8_t> Option3419{3419};  // the length byte of RecapMessage
inline constexpr TextAt RecapMessage{3419, 80};
inline constexpr At<std::uint8_t> DivisionSchedule{3500};
inline constexpr At<std::uint8_t> Option3501{3501};
inline constexpr Real48At RecapPageMeasure1{3502};
inline constexpr Real48At RecapPageMeasure2{3508};
inline constexpr At<std::uint8_t> LineupSort{3514};
inline constexpr At<std::uint8_t> RecapType{3515};
inline constexpr At<std::uint8_t> RecapSettings{3516};
inline constexpr At<std::uint8_t> Option3517{3517};
inline constexpr At<std::uint8_t> PressSheetFlags{3717};  // bit 0: press scores down
inline constexpr At<std::int16_t> BookGamesCount{3718};
inline constexpr At<std::int16_t> EnteringGamesCount{3720};
inline constexpr At<std::uint8_t> DrawScoresFrom{3722};
inline constexpr At<std::int16_t> TeamMaxAverage{3723};
inline constexpr At<std::uint16_t> LeagueFlags6{3725};
inline constexpr ArrayAt<std::int16_t> GameCountThresholds{3727, 3};
inline constexpr At<std::uint8_t> NumSpecialWeeks{3733};
inline constexpr ArrayAt<std::int16_t> SeriesCountThresholds{3734, 3};
inline constexpr At<std::int16_t> Option3740{3740};
inline constexpr TextAt WebLeagueID{3742, 7};
inline constexpr At<std::uint8_t> BookOrEntering{3750};
inline constexpr At<std::uint8_t> YouthIdOption{3751};
inline constexpr At<std::uint8_t> PlayingStrength{3752};
inline constexpr At<std::uint8_t> Option3754{3754};
inline constexpr BytesAt Option3783{3783, 2};
inline constexpr ArrayAt<std::uint8_t> Block3785{3785, 60};
inline constexpr BytesAt ScoringOptions3845{3845, 5};
inline constexpr BytesAt ScoringCode{3850, 3};  // 3 characters, NUL padded
// Sanction dues of association k (0 ABC, 1 WIBC, 2 YABA, 3 other), 30-byte blocks of reals.
constexpr Real48At NationalDues(int k) {
  return {3853 + 30 * static_cast<std::size_t>(k)};
}
constexpr Real48At StateDues(int k) {
  return {3859 + 30 * static_cast<std::size_t>(k)};
}
constexpr Real48At LocalDues(int k) {
  return {3865 + 30 * static_cast<std::size_t>(k)};
}
constexpr Real48At TotalDues(int k) {
  return {3877 + 30 * static_cast<std::size_t>(k)};
}
inline constexpr Real48At SeniorDiscount{3871};
// The two team fees: 28-byte entries of a name (room for 20 characters; the editor
// keeps them to 11 and 12), the amount and the week it is due by.
inline constexpr TextAt FeeName1{3973, 11};
inline constexpr Real48At TeamFeeAmount1{3994};
inline constexpr At<std::uint8_t> TeamFeeWeek1{4000};
inline constexpr TextAt FeeName2{4001, 12};
inline constexpr Real48At TeamFeeAmount2{4022};
inline constexpr At<std::uint8_t> TeamFeeWeek2{4028};
// The weekly fees of column c (0 regular adult, 1 regular child, 2 absent adult, 3 absent
// child, 4 vacancy): 72-byte blocks of reals; `at` is the fee's offset in the block.
inline constexpr int kWeeklyFeeColumns = 5;
constexpr Real48At WeeklyFee(int column, int at) {
  return {4085 + 72 * static_cast<std::size_t>(column) + static_cast<std::size_t>(at)};
}
// Treasury options: bit 0 payments per team only, 1 last name first, 2 the sponsor fee
// is optional, 4 debts and credits go with a bowler who changes teams, 5 the estimated
// budget is stored in week 0 of the summaries, 6 Summary view, 7 longer bowler list.
inline constexpr At<std::uint8_t> TreasuryOptions{4445};
// Reminders already shown: bit 0 sponsor fee, 1..3 one-time team fees, 4 last weeks,
// 5..7 one-time bowler fees.
inline constexpr At<std::uint8_t> FeeRemindersShown{4468};
// Lineage is paid for 0 every position, 1 every position not vacant, 2 those who bowl.
inline constexpr At<std::uint8_t> LineagePaidFor{4469};
inline constexpr At<std::uint8_t> VacancyGraceWeeks{4615};
inline constexpr At<std::uint8_t> PrepaidLastWeeks{4616};
inline constexpr At<std::uint8_t> PrepaidByWeek{4617};
inline constexpr TextAt SpecialFeeName{4618, 20};
inline constexpr Real48At SpecialFeeAmount{4639};
inline constexpr At<std::uint8_t> SanctionMoneyTracking{4645};
inline constexpr TextAt SheetTitle{4646, 40};
inline constexpr BytesAt SetupTitles{4774, 384};  // 3 title areas of 128 bytes
inline constexpr At<std::uint8_t> PrepaidLastWeeksOptional{5198};
inline constexpr At<std::uint8_t> SpecialFeeRegularsOnly{5199};
inline constexpr At<std::int16_t> Value5219{5219};
inline constexpr TextAt LeaguePassword{5221, 8};
inline constexpr TextAt SetupName{5230, 31};
inline constexpr TextAt SheetLayoutName = SetupName;  // the loaded layout's name
inline constexpr At<std::uint8_t> PrizeSmallestDenomination{5262};
inline constexpr At<std::uint8_t> PrizeMinimumQuantity{5263};
inline constexpr At<std::uint8_t> TeamSexRule{5264};
inline constexpr At<std::uint8_t> HighAverageGames{5265};
inline constexpr At<std::uint8_t> ScoringOptionByte{5266};
inline constexpr At<std::int32_t> LeagueFlags7{5267};  // bit 17 from the scoring settings
// The youth tournament advancement fee of division d (at d-1), in dollars as stored.
inline constexpr ArrayAt<float> YouthAdvancementFee{5271, 6};
inline constexpr At<std::uint8_t> AwardOption5294{5294};
inline constexpr At<std::uint8_t> YouthQualifyRounding{5295};
inline constexpr At<std::uint8_t> YouthBookAverage{5296};
inline constexpr At<std::int16_t> Value5297{5297};
inline constexpr At<std::uint8_t> PrintBlack{5349};
inline constexpr At<std::uint8_t> YouthAwardOffice{5350};
// Where the youth tournament forms are mailed: 0..2 as YouthAwardOffice, 3 the
// tournament director or another association.
inline constexpr At<std::uint8_t> YouthTournamentMailTo{5351};
// Youth tournaments p = 1, 2 and divisions d = 1..6, each at 6(p-1) + (d-1).
inline constexpr ArrayAt<std::uint8_t> YouthRanked{5301, 12};
inline constexpr ArrayAt<std::uint8_t> YouthQualifiers{5313, 12};
inline constexpr ArrayAt<std::uint8_t> YouthAccepted{5325, 12};
inline constexpr ArrayAt<std::uint8_t> YouthDeclined{5337, 12};
// Tournament p's first and second qualifying week at 2(p-1) and 2(p-1) + 1.
inline constexpr ArrayAt<std::uint8_t> YouthQualifyingWeeks{5356, 4};
// One qualifier per this many bowlers of division d (at d-1); 0 is taken as 5.
inline constexpr ArrayAt<std::uint8_t> YouthQualifierRatio{5360, 6};
inline constexpr TextArrayAt CenterNames{5366, 17, 30};
inline constexpr At<std::int16_t> Value5893{5893};
inline constexpr ArrayAt<std::int16_t> Table5895{5895, 10};
inline constexpr At<std::int16_t> Value5915{5915};
inline constexpr ArrayAt<std::int16_t> Table5917{5917, 20};
inline constexpr At<std::int32_t> HighsBlockIndex{5957};
inline constexpr At<std::int32_t> PointsBlockIndex{5961};
inline constexpr At<std::int32_t> PinsBlockIndex{5965};
inline constexpr At<std::int32_t> BowlerHighsBlockIndex{5969};
inline constexpr At<std::int32_t> BowlerPointsBlockIndex{5973};
inline constexpr At<std::int32_t> BowlerPinsBlockIndex{5977};
inline constexpr At<std::int16_t> PendingThisWeek{5981};
inline constexpr At<std::int16_t> PendingNextWeek{5983};
// Fee set-up marks of week w (0..99): bit 0 fees change, 1 last weeks' fees due, 2 the
// sponsor fee due, 3 a one-time team fee starts, 4 a one-time bowler fee starts, 5 the
// vacancy grace boundary.
inline constexpr ArrayAt<std::uint8_t> FeeSetupMarks{5998, 100};
inline constexpr TextArrayAt FundNames{6098, 13, 20};
inline constexpr BytesAt FeeSlots{6371, 120};  // 6 fee slots of 20 bytes
inline constexpr At<double> AgeDate{6491};
inline constexpr BytesAt SheetOption6507{6507, 2};
// Entry n (1..3): the first memo record of message box n's caption; 0 none.
inline constexpr ArrayAt<std::int32_t> MessageCaptionMemo{6507, 4};
inline constexpr BytesAt HistoryOptions{6509, 2};
inline constexpr At<std::uint8_t> GameStatsRange{6527};
inline constexpr At<std::uint8_t> SeriesStatsRange{6528};
inline constexpr At<double> CreationStamp{7973};
inline constexpr At<std::uint8_t> FyrSyncPending{7981};
inline constexpr BytesAt PartFlags{7982, 2};  // = MatchGamePointsUsed, MatchScratchPointsUsed
inline constexpr At<std::uint8_t> MatchGamePointsUsed{7982};
inline constexpr At<std::uint8_t> MatchScratchPointsUsed{7983};
inline constexpr BytesAt FyrLink{7984, 22};
inline constexpr TextAt ByeTeamName{8112, 20};
inline constexpr ArrayAt<std::int16_t> MatchScratchPoints{8133, 8};
inline constexpr BytesAt ScoringOptions8149{8149, 2};
inline constexpr TextAt PasswordHint{8151, 30};
inline constexpr At<double> LeagueStartStamp{8182};
inline constexpr At<std::uint16_t> CheckWord{8190};  // Checksum16 over bytes 0..8189
}  // namespace rules

struct TLeagueRules : RecordImage<8192> {};

// What any league can hold: the limits of the rules editor, which reading enforces too.
inline constexpr int kLeagueMaxTeams = 200;
inline constexpr int kLeagueMaxRoster = 12;  // bowlers per team
inline constexpr int kLeagueMaxGames = 6;    // games a week
inline constexpr int kLeagueMaxDivisions = 16;
inline constexpr int kLeagueMaxSplitParts = 8;

// Data version of this program: major x 100 + minor.
inline constexpr std::uint16_t ProgramDataVersion = 1503;

// The check word: over `length` bytes, value = ((value XOR b) + carry) x 2, with a
// carry of 11 into the next step whenever the value passes 16 bits.
std::uint16_t Checksum16(const std::uint8_t* data, std::uint16_t length);

// Makes the `count` entries after `table` (the byte at `table` itself is left alone)
// a permutation: values outside 1..31 and repeats become 0, then the first 31 entries'
// gaps take the smallest unused numbers from left to right.
void RepairPermutation(std::uint8_t* table, int count);

// The team name table of the open league, indexed by team number 0..200.
std::array<std::string, 201>& TeamNameTable();
void ResetTeamNameTable();  // "Team " + number

// A new league's rules, and a fresh in-memory league around them.
void SetDefaultLeagueRules(TLeagueRules& record);

// Reads record 0 of the open league's rules file into `record` (defaults first) and
// repairs it. 0 read; -1 no league open; -99 unreadable, bad check word, a count no
// league can have (teams, bowlers per team, games a week; reported) or locked, with the
// league files closed.
std::int16_t Read_Rules(TLeagueRules& record);

// Writes OpenLeague().Rules as record 0 with a fresh check word. 0 written, -1 the
// record file reported an error, -99 locked (league files closed).
std::int16_t WriteLeagueRules();

// Season from the month of StartDate: 1 winter (Nov-Jan), 2 spring, 3 summer, 4 fall.
void DeriveSeason(TLeagueRules& record);

}  // namespace nrx
