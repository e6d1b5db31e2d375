// TOrvHyperLink: a label that looks and acts like a web link, blue and underlined, in
// SelectedColor while the mouse is over it. A release inside it opens its web or mail
// address through the desktop; any other link is refused with a message.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>

#include <string>

namespace nrx {

class TOrvHyperLink : public QLabel {
  Q_OBJECT

 public:
  explicit TOrvHyperLink(QWidget* parent = nullptr);

  const std::string& Link() const { return link_; }  // Windows-1252
  void SetLink(const std::string& link) { link_ = link; }
  QColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(const QColor& color) { selectedColor_ = color; }
  // The text colour now shown.
  QColor TextColor() const { return palette().color(QPalette::WindowText); }
  void SetTextColor(const QColor& color);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string link_;
  QColor selectedColor_ = Qt::red;
  QFont savedFont_;
  QColor savedColor_;
  bool hovered_ = false;
};

}  // namespace nrx
