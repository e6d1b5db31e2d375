// The standing-sheet setup's Load/Save Layout as Template tab: the template files found,
// loading one into a layout, deleting one and saving the layout under its name.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>
#include <string>

#include "foundation/file_groups.h"
#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "reports/standing/sheet_switches.h"
#include "reports/standing/sheet_templates.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

void TfrmStanding::NameChanged(const QString& text, QLineEdit* other) {
  if (filling_) return;
  other->setText(ToQString(StoreSheetLayoutName(FromQString(text))));
}

void TfrmStanding::BuildTemplatesTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  auto* existing = new QGroupBox(" Existing Templates ", tab);
  auto* existingBox = new QVBoxLayout(existing);
  lstStandingTemplates = new QListWidget(existing);
  lstStandingTemplates->setObjectName("lstStandingTemplates");
  edFilename = SetupEdit(existing, "edFilename", 255);
  edFilename->setText("*.sst");
  existingBox->addWidget(lstStandingTemplates);
  existingBox->addWidget(edFilename);
  existingBox->addWidget(new QLabel(
      "Select a template to load then click the \"Load\" button (below to the right) or click "
      "\"Delete\" to remove it from your hard drive."));
  const char* hint = "Load and save standing sheet designs as reusable templates";
  btnDeleteTemplate =
      MakeToolButton(existing, "btnDeleteTemplate", "Delete the selected\r\ntemplate file", hint);
  existingBox->addWidget(btnDeleteTemplate);
  grid->addWidget(existing, 0, 0, 2, 1);

  auto* load = new QGroupBox(" Template Selected to Load ", tab);
  auto* loadBox = new QVBoxLayout(load);
  btnReadP = MakeToolButton(load, "btnReadP", "Load Template\r\nto Printed setup", hint);
  btnReadW = MakeToolButton(load, "btnReadW", "Load Template\r\nto WEB setup", hint);
  btnReadPS = MakeToolButton(load, "btnReadPS", "Load Template\r\nto Press Sheet", hint);
  for (QPushButton* b : {btnReadP, btnReadW, btnReadPS}) loadBox->addWidget(b);
  grid->addWidget(load, 0, 1);

  GroupBox5 = new QGroupBox(tab);
  GroupBox5->setObjectName("GroupBox5");
  auto* saveBox = new QVBoxLayout(GroupBox5);
  edDescription2 = LayoutNameEdit(GroupBox5, "edDescription2");
  btn = MakeToolButton(GroupBox5, "btn", "Savethe Selected Layoutt\r\nto a Template File", hint);
  saveBox->addWidget(edDescription2);
  saveBox->addWidget(btn);
  grid->addWidget(GroupBox5, 1, 1);
  PageControl1->addTab(tab, " Load/Save Layout as Template ");

  edDescription2->installEventFilter(this);
  connect(edDescription2, &QLineEdit::textEdited, this,
          [this](const QString& text) { NameChanged(text, edDescription); });
  connect(lstStandingTemplates, &QListWidget::currentRowChanged, this, [this](int row) {
    const bool selected = row >= 0;
    if (selected) edFilename->setText(lstStandingTemplates->item(row)->text());
    for (QPushButton* b : {btnReadP, btnReadW, btnReadPS, btnDeleteTemplate})
      b->setEnabled(selected);
  });
  connect(btn, &QPushButton::clicked, this, [this] {
    StoreLayout();
    if (SaveLayoutTemplate() == 0) ReadTemplateList();
  });
  const std::pair<QPushButton*, int> reads[] = {{btnReadP, 1}, {btnReadW, 2}, {btnReadPS, 3}};
  for (const auto& [button, layout] : reads) {
    connect(button, &QPushButton::clicked, this, [this, n = layout] {
      const std::string typed =
          lstStandingTemplates->currentRow() < 0 ? std::string() : FromQString(edFilename->text());
      StoreLayout();
      if (LoadLayoutTemplate(n, typed) != 0) return;
      FillItemLists();
      RedrawSample();
    });
  }
  connect(btnDeleteTemplate, &QPushButton::clicked, this, [this] {
    std::filesystem::path file;
    if (lstStandingTemplates->currentRow() < 0 ||
        !ResolveStandingTemplate(FromQString(edFilename->text()), file)) {
      ShowInfo("You must select a template to delete");
      return;
    }
    if (ShowDialog("Are you sure you want to delete the template?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    DeleteFileChecked(file, false);
    ReadTemplateList();
  });
  ReadTemplateList();
}

void TfrmStanding::ReadTemplateList() {
  lstStandingTemplates->clear();
  for (const std::string& name : StandingTemplateNames())
    lstStandingTemplates->addItem(ToQString(name));
  for (QPushButton* b : {btnReadP, btnReadW, btnReadPS, btnDeleteTemplate}) b->setEnabled(false);
}

}  // namespace nrx
