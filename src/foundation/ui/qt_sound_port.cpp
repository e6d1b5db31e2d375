#include "foundation/ui/qt_sound_port.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace nrx {

void QtSoundPort::Play(const std::filesystem::path& file, bool wait) {
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  auto* effect = new QSoundEffect(QCoreApplication::instance());
  effect->setSource(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
  // Each sound frees itself once it has played, or failed to load.
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Error) effect->deleteLater();
  });
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
  if (!wait) {
    effect->play();
    return;
  }
  QEventLoop loop;
  QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
    if (!effect->isPlaying()) loop.quit();
  });
  // A sound that never reports its end must not hold the program.
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  QPointer<QSoundEffect> alive(effect);
  effect->play();
  if (alive && alive->status() != QSoundEffect::Error) loop.exec();
}

}  // namespace nrx
