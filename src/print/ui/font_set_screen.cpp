#include "print/ui/font_set_screen.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_fields.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"
#include "print/setup/font_set_record.h"
#include "print/setup/font_set_sample_page.h"
#include "print/ui/font_dialog.h"
#include "print/ui/font_sample.h"
#include "print/ui/qt_paint_device.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

namespace {

const char* const kFontCaptions[font_set::kFonts] = {"Main Heading / League Name",
                                                     "Page Numbers",
                                                     "Sub-Headings",
                                                     "Section Headings",
                                                     "Column Headings",
                                                     "Special Labels & Tags",
                                                     "Messages Heading",
                                                     "Messages text",
                                                     "Bowling Center's Name",
                                                     "Data: names, scores, averages",
                                                     "Special Notes, Pos. Round, etc.",
                                                     "Team Names on team rosters",
                                                     "Date in report heading",
                                                     "\"To\" addresses",
                                                     "\"Return\" addresses",
                                                     "Special items",
                                                     "(Reserved)",
                                                     "(Reserved)",
                                                     "(Reserved)",
                                                     "(Reserved)"};

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// Two fonts are the same when every field is, the names compared as the user reads them.
bool SameFont(const TFontSpec& a, const TFontSpec& b) {
  TFontSpec x = a, y = b;
  x.Set(font_spec::FontName, UpperCleanTextNoBlanks(a.Get(font_spec::FontName)));
  y.Set(font_spec::FontName, UpperCleanTextNoBlanks(b.Get(font_spec::FontName)));
  return x.bytes == y.bytes;
}

}  // namespace

TfrmFontSet::TfrmFontSet(QWidget* parent)
    : TScreenForm(parent, "Font_Set"),
      edited_(FontGraphics().CurrentFontSet),
      undo_(FontGraphics().CurrentFontSet) {
  setObjectName(QStringLiteral("frmFontSet"));
  setWindowTitle(QStringLiteral("Fonts Setup"));
  auto* top = new QVBoxLayout(this);
  auto* nameRow = new QHBoxLayout;
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(static_cast<int>(font_set::kNameInEditor));
  nameRow->addWidget(new QLabel(QStringLiteral("Name of this set of fonts"), this));
  nameRow->addWidget(Edit1, 1);
  top->addLayout(nameRow);

  auto* body = new QGridLayout;
  lstPickFont = new QListWidget(this);
  lstPickFont->setObjectName(QStringLiteral("lstPickFont"));
  for (const char* c : kFontCaptions) lstPickFont->addItem(QString::fromLatin1(c));
  lstPickFont->setMinimumWidth(lstPickFont->sizeHintForColumn(0) + 2 * lstPickFont->frameWidth() +
                               24);
  lstPickFont->setMinimumHeight(lstPickFont->sizeHintForRow(0) * font_set::kFonts +
                                2 * lstPickFont->frameWidth());
  btnEditFont = Button(this, "btnEditFont", "Change Font...");
  auto* original = new QGroupBox(QStringLiteral(" Original Font  "), this);
  // The samples and the page scroll where the screen is narrower than they are.
  FontSample = new QLabel(original);
  FontSample->setObjectName(QStringLiteral("FontSample"));
  (new QVBoxLayout(original))->addWidget(new TScrollPanel(FontSample, original));
  auto* changed = new QGroupBox(QStringLiteral(" Sample of Font with Changes "), this);
  FontSample2 = new QLabel(changed);
  FontSample2->setObjectName(QStringLiteral("FontSample2"));
  (new QVBoxLayout(changed))->addWidget(new TScrollPanel(FontSample2, changed));
  SamplePage = new QLabel(this);
  SamplePage->setObjectName(QStringLiteral("SamplePage"));
  SamplePage->setFixedSize(612, 792);  // a letter page at three quarters
  auto* page = new TScrollPanel(SamplePage, this);
  btnUpdatePreview = Button(this, "btnUpdatePreview", "Update Preview");
  body->addWidget(lstPickFont, 0, 0, 4, 1);
  body->addWidget(btnEditFont, 0, 1);
  body->addWidget(original, 1, 1);
  body->addWidget(changed, 2, 1);
  body->addWidget(btnUpdatePreview, 3, 1, Qt::AlignTop);
  body->addWidget(page, 0, 2, 4, 1);
  top->addLayout(body);

  top->addWidget(MakeStatusPane("lblHints"));
  auto* bar = new QHBoxLayout;
  btnUndoFontChanges = Button(this, "btnUndoFontChanges", "Un-Do 1");
  btnUndoAllChanges = Button(this, "btnUndoAllChanges", "Un-Do ALL");
  btnSaveFont = Button(this, "btnSaveFont", "Save");
  btnLoadFonts = Button(this, "btnLoadFonts", "Load");
  btnDone = Button(this, "btnDone", "Done");
  btnCancel = Button(this, "btnCancel", "Cancel");
  bar->addStretch();
  for (QPushButton* b :
       {btnUndoFontChanges, btnUndoAllChanges, btnSaveFont, btnLoadFonts, btnDone, btnCancel})
    bar->addWidget(b);
  top->addLayout(bar);

  connect(lstPickFont, &QListWidget::currentRowChanged, this, [this] { DrawSamples(); });
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    edited_.Set(font_set::SetName, FromQString(text).substr(0, 50));
    DrawSamples();
  });
  connect(btnEditFont, &QPushButton::clicked, this, [this] {
    TFontSpec font = FontOfSet(edited_, Slot());
    NormaliseShownFont(font);
    if (EditFont(font, true, true) || font.bytes != FontOfSet(edited_, Slot()).bytes)
      SetFontOfSet(edited_, Slot(), font);
    DrawSamples();
  });
  connect(btnUndoFontChanges, &QPushButton::clicked, this, [this] {
    SetFontOfSet(edited_, Slot(), FontOfSet(undo_, Slot()));
    DrawSamples();
    BuildPreview();
  });
  connect(btnUndoAllChanges, &QPushButton::clicked, this, [this] {
    edited_ = undo_;
    DrawSamples();
    BuildPreview();
  });
  connect(btnUpdatePreview, &QPushButton::clicked, this, &TfrmFontSet::BuildPreview);
  connect(btnSaveFont, &QPushButton::clicked, this, &TfrmFontSet::btnSaveFontClick);
  connect(btnLoadFonts, &QPushButton::clicked, this, [this] {
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), ToQString(Program().SystemFolder.string()),
                                     QStringLiteral("Font Sets (*.fnt);;All Files (*)"));
    if (!file.isEmpty()) LoadFile(FromQString(file));
  });
  connect(btnDone, &QPushButton::clicked, this, &TfrmFontSet::btnDoneClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmFontSet::btnCancelClick);

  lstPickFont->setCurrentRow(0);
  DrawSamples();
  BuildPreview();
}

void TfrmFontSet::BuildPreview() {
  TPrintEngine& e = PrintEngine();
  RecordFontSetSamplePage(e, edited_);
  QImage page(SamplePage->size(), QImage::Format_RGB32);
  page.setDotsPerMeterX(static_cast<int>(96 / 0.0254 + 0.5));
  page.setDotsPerMeterY(static_cast<int>(96 / 0.0254 + 0.5));
  page.fill(Qt::white);
  if (auto device = PaintOnImage(page)) e.PrnRenderPageTo(1, *device, 0.75f);
  SamplePage->setPixmap(QPixmap::fromImage(page));
}

int TfrmFontSet::Slot() const {
  return std::clamp(lstPickFont->currentRow(), 0, font_set::kFonts - 1) + 1;
}

void TfrmFontSet::DrawSamples() {
  FontSample->setPixmap(QPixmap::fromImage(DrawFontSample(FontOfSet(undo_, Slot()), "Sample!")));
  FontSample2->setPixmap(QPixmap::fromImage(DrawFontSample(FontOfSet(edited_, Slot()), "Sample?")));
  if (Edit1->text() != ToQString(edited_.Get(font_set::SetName)))
    Edit1->setText(ToQString(edited_.Get(font_set::SetName)));
  btnUndoFontChanges->setEnabled(!SameFont(FontOfSet(edited_, Slot()), FontOfSet(undo_, Slot())));
  const bool any = edited_.bytes != undo_.bytes;
  btnUndoAllChanges->setEnabled(any);
  btnSaveFont->setEnabled(any);
}

void TfrmFontSet::LoadFile(const std::filesystem::path& path) {
  if (ReadFontSetFile(path, edited_) == 0)
    FontGraphics().CurrentFontSetFile = path.filename().string();
  DrawSamples();
}

void TfrmFontSet::MakeCurrent() {
  FontGraphics().CurrentFontSet = edited_;
  FontSets().ApplyFontSet(edited_.Get(font_set::FontEntries));
}

void TfrmFontSet::btnSaveFontClick() {
  if (!btnSaveFont->isEnabled()) return;
  if (SaveFontSetFile(edited_, false) == TFontSetSave::Saved) {
    undo_ = edited_;
    MakeCurrent();
  }
  DrawSamples();
  BuildPreview();
}

void TfrmFontSet::btnDoneClick() {
  if (btnSaveFont->isEnabled()) {
    switch (SaveFontSetFile(edited_, true)) {
      case TFontSetSave::Stay:
        return;
      case TFontSetSave::Declined:  // closes as it is, nothing written
        break;
      case TFontSetSave::NoFile:
      case TFontSetSave::Saved:
        undo_ = edited_;
        break;
    }
  }
  MakeCurrent();
  accept();
}

void TfrmFontSet::btnCancelClick() {
  if (ShowDialog("Abandon font changes?", kKindQuestion, kBtnYes | kBtnNo) == kResultYes) reject();
}

void TfrmFontSet::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {  // Esc acts as "Done"
    btnDoneClick();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

int ShowFontSet() {
  TfrmFontSet form;
  return form.exec();
}

}  // namespace nrx
