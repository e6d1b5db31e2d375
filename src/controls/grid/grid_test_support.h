// A window for the grid's core in tests: showing, focus on request, no pixels, and
// editors that only hold their text. Every editor it made is kept for the test to see.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/grid/grid_model.h"

namespace nrx::test {

class FakeGridEditor : public TGridEditor {
 public:
  explicit FakeGridEditor(TkxGridEditorType kind, bool* alive) : TGridEditor(kind), alive_(alive) {
    *alive_ = true;
  }
  ~FakeGridEditor() override { *alive_ = false; }
  std::string GetEditorText() const override {
    if (Kind() == etCheckBox) return CheckEditorText(ticked);
    return text;
  }
  void SetEditorText(const std::string& t) override {
    if (Kind() == etCheckBox)
      ticked = CheckEditorTicked(t);
    else
      text = t;
    modified = true;
  }
  bool Modified() const override { return modified; }
  void ClearModified() override { modified = false; }
  void Place(TkxGridZone& zone, const TRect& r) override {
    shown = true;
    zoneIndex = zone.ZoneIndex();
    bounds = r;
  }
  void Hide() override { shown = false; }
  void Focus() override {}
  void ReceiveChar(char c) override {
    text += c;
    modified = true;
  }

  std::string text;
  bool ticked = false;
  bool modified = false;
  bool shown = false;
  int zoneIndex = 0;
  TRect bounds;

 private:
  bool* alive_;
};

class FakeGridView : public TGridView {
 public:
  bool IsShowing() const override { return true; }
  bool GridHasFocus() const override { return focused; }
  void FocusGrid() override {}
  void Invalidate(const TRect&) override { ++invalidations; }
  void Scroll(const TRect&, int, int) override { ++scrolls; }
  void LayoutApplied() override { ++layouts; }
  void ProcessPendingEvents() override {}
  int ScrollBarExtent() const override { return 16; }
  int TextWidth(const TGridFont&, const std::string& t) const override {
    return 6 * static_cast<int>(t.size());
  }
  std::unique_ptr<TGridEditor> CreateEditor(TkxGridEditorType type, TkxGridColumn*) override {
    alive.push_back(std::make_unique<bool>(false));
    auto e = std::make_unique<FakeGridEditor>(type, alive.back().get());
    made.push_back(e.get());
    return e;
  }
  // Whether the n-th editor made is still alive.
  bool Alive(std::size_t n) const { return *alive.at(n); }

  bool focused = false;
  int invalidations = 0;
  int scrolls = 0;
  int layouts = 0;
  std::vector<FakeGridEditor*> made;  // not owned; check Alive before use
  std::vector<std::unique_ptr<bool>> alive;
};

// The message of the grid error the call raises, or "(no error)".
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EGridError& e) {
    return e.what();
  }
  return "(no error)";
}

// The award results layout: three zones of one row with 3, 3 and 4 columns.
inline void MakeAwardLayout(TDarizavuGrid& g) {
  g.SetZoneCount(3);
  const int columns[] = {3, 3, 4};
  for (int z = 1; z <= 3; ++z) {
    g.GetZone(z).SetColumnCount(columns[z - 1]);
    g.GetZone(z).SetZoneWidth(130);
  }
}

}  // namespace nrx::test
