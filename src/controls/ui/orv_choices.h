// The multiple-choice dialog: up to four clickable lines, confirmed with "Yes - Do it!",
// skipped or the whole procedure cancelled; it can count down and answer by itself.
#pragma once

#include <QDialog>
#include <QLabel>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/choice_values.h"

class QPushButton;
class QTimer;

namespace nrx {

// A label that reports a click: a press and release inside it.
class TChoiceLabel : public QLabel {
  Q_OBJECT

 public:
  TChoiceLabel(int tag, QWidget* parent);
  int Tag() const { return tag_; }

 signals:
  void clicked(int tag);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int tag_;
  bool pressed_ = false;
};

class TfrmOrvchoices : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmOrvchoices(QWidget* parent = nullptr);
  ~TfrmOrvchoices() override;

  // Shows the dialog modally and returns its result, the choice value on closing.
  // `buttons` by the kChoicesBtn bits; a countdown needs seconds and a default result.
  int RunChoicesDialog(std::uint8_t iconKind, int buttons, int seconds, int defaultResult);

  // Lights the line of a value and makes it the choice value.
  void HighlightChoice(int value);

  int ChoiceValue() const { return choiceValue_; }
  void SetChoiceValue(int value) { choiceValue_ = value; }
  void SetHighlightOnShow(bool on) { highlightOnShow_ = on; }
  int IconNumber() const { return iconNumber_; }

  QLabel* RzLabel1;
  QLabel* lblMainTitle;
  std::array<TChoiceLabel*, 4> lbl{};  // lbl1 .. lbl4
  TChoiceLabel* lblYesNo;
  QPushButton* btnYesNo;
  QLabel* dlgIcon;
  QLabel* Label3;
  QPushButton* btnYes;
  QPushButton* btnNo;
  QPushButton* btnAbort;
  QTimer* Timer1;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // the close box and Esc
  void done(int r) override;

 private:
  void Timer1Timer();
  void ShowIcon(int number);
  std::int64_t NowMs() const;

  int choiceValue_ = 11;
  bool highlightOnShow_ = false;
  int iconNumber_ = 0;
  std::unique_ptr<TChoicesCountdown> countdown_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// Asks one of four lines; `value` becomes the chosen line (1 to 4) when one was chosen
// and confirmed, else stays. Returns the dialog's result (11 to 14, 3 Cancel Entire
// Procedure, or the starting value).
int ShowChoicesDialog(const std::string& title, const std::string& line1, const std::string& line2,
                      const std::string& line3, const std::string& line4, std::int32_t& value);

}  // namespace nrx
