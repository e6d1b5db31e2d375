// What the automatic scoring screen's pages share: small builders of their choices and
// boxes, and the scoring systems the screen treats apart.
#pragma once

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QWidget;

namespace nrx::auto_scoring {

inline constexpr int kQubica = 3;
inline constexpr int kAmfBoss = 8;

// A drop-down list named `name` holding `items`.
QComboBox* Choices(QWidget* parent, const char* name, std::initializer_list<const char*> items);
// A drop-down list of the numbers 1 to 6.
QComboBox* Numbers(QWidget* parent, const char* name);
// A titled box named `name`.
QGroupBox* Group(QWidget* parent, const char* name, const char* title);

}  // namespace nrx::auto_scoring
