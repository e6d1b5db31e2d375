// What every screen shares: the status pane that shows the hint of the control under
// the mouse, F1 for the screen's help topic and Ctrl+F1 for the FAQ, and the tool-bar
// buttons that put their hint in that pane.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <utility>

class QLabel;
class QCheckBox;
class QPushButton;

namespace nrx {

// The status pane's text while no hint is showing: "Watch here for HELP".
QString WatchHereText();

class TScreenForm : public QDialog {
  Q_OBJECT

 public:
  // No help keys: F1 is left to QDialog (and to the screen's own shortcuts).
  explicit TScreenForm(QWidget* parent = nullptr);
  // F1 opens `helpTopic` (empty: the main help at "Welcome"), Ctrl+F1 the FAQ.
  TScreenForm(QWidget* parent, std::string helpTopic);

  const std::string& HelpTopic() const { return helpTopic_; }

 protected:
  // A sunken panel named `name` reading "Watch here for HELP", made the status pane.
  QLabel* MakeStatusPane(const char* name);
  // A pane the screen built itself; hints go there from now on. A status pane takes the
  // width its window gives it: a long hint is cut rather than widening the window.
  void SetStatusPane(QLabel* pane);
  QLabel* StatusPane() const { return statusPane_; }

  // The hint of the control under the mouse; empty when the mouse leaves it.
  virtual void ShowStatusTip(const QString& tip);
  // F1: the screen's help topic.
  virtual void ShowScreenHelp();

  bool event(QEvent* e) override;
  // Every screen opens inside the screen, at the size it was left at (screen_fit.h).
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // With a help topic, F1 (Shift or Alt held too) opens the screen's help and Ctrl+F1
  // the FAQ; every other key goes to QDialog. Screens call this for the keys they
  // leave alone.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::string helpTopic_;
  bool helpKeys_ = false;
  QLabel* statusPane_ = nullptr;
};

// A tool-bar button: its hint is the status tip, and it never takes Enter from the
// screen as a default button would.
QPushButton* MakeToolButton(QWidget* parent, const char* name, const char* caption,
                            const char* hint);
QPushButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& hint);
// A check box with its object name, and its hint as the status tip.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption,
                        const char* hint = "");

}  // namespace nrx
