/*
 * Builds the General tab as one vertical column of group boxes, fills it from the shared
 * MainProgram state in load and writes it back in apply. The hotlist maximum passes three gates: a
 * key filter that drops most printable keys, checkHotlistMax when the box loses the focus or the
 * options are applied, and hotlistMaxValue, which turns the text into a whole number. The Editing
 * group's hotlist check box shows or hides the Hotlist group, and the limit check box enables the
 * maximum's box and label. The notebook-care and speech groups keep their own logic; apply passes
 * the batch on to the speech group only.
 */
#include "launch/OptionsGeneralTab.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "app/core/Settings.h"
#include "launch/NotebookCareBox.h"
#include "launch/OptionsWidgets.h"
#include "launch/SpeechOptions.h"
#include "wordsets/dialogs/WordSetExportDialog.h"
#include "wordsets/dialogs/WordSetImportDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

using options::makeLabel;
using options::named;

namespace {

// The notebook window's state while it shows no word.
constexpr int pipWindowEmpty = 4;

} // namespace

OptionsGeneralTab::OptionsGeneralTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("generalTab"));
    openHelp = named(new QCheckBox(tr("Open Pip Help at Startup"), this), "openHelp");

    // The stretch added right after openHelp stays last: each addGroup call inserts above it, so
    // the groups appear in call order between the help box and the stretch.
    m_column = new QVBoxLayout(this);
    m_column->addWidget(openHelp);
    m_column->addStretch();
    addGroup(buildEditingGroup());
    addGroup(buildHotlistGroup());
    addGroup(buildImportExportGroup());
    notebookCare = new NotebookCareBox(this);
    addGroup(notebookCare);
    speechOptions = new SpeechOptions(this);
    addGroup(speechOptions);
}

// With only the help box and the stretch in the column, count() is 2, so the first group goes in
// at index 1, between them.
void OptionsGeneralTab::addGroup(QWidget* group)
{
    // Above the stretch that keeps the column at the top.
    m_column->insertWidget(m_column->count() - 1, group);
}

QGroupBox* OptionsGeneralTab::buildEditingGroup()
{
    auto* editing = named(new QGroupBox(tr("Editing"), this), "editingFrame");
    userHotlistAddBtn = named(new QCheckBox(tr("Allow add or remove from hotlist"), editing),
                              "userHotlistAddBtn");
    allowDelWordsTopicsBtn = named(new QCheckBox(tr("Allow delete words and topics"), editing),
                                   "allowDelWordsTopicsBtn");
    auto* layout = new QVBoxLayout(editing);
    layout->addWidget(userHotlistAddBtn);
    layout->addWidget(allowDelWordsTopicsBtn);
    // clicked fires on the learner's clicks but not on setChecked, so load has to set the Hotlist
    // group's visibility itself.
    connect(userHotlistAddBtn, &QCheckBox::clicked, this, &OptionsGeneralTab::userHotlistAddBtn_Click);
    return editing;
}

QGroupBox* OptionsGeneralTab::buildHotlistGroup()
{
    hotlistOptions = named(new QGroupBox(tr("Hotlist"), this), "hotlistOptions");
    limitHotlistBtn = named(new QCheckBox(tr("Limit Hotlist Entries"), hotlistOptions),
                            "limitHotlistBtn");
    hotlistMaxLabel = makeLabel(tr("Maximum words allowed"), hotlistOptions, "hotlistMaxLabel");
    hotlistMaxBox = named(new QLineEdit(hotlistOptions), "hotlistMaxBox");
    // Room for six digits plus 12 pixels.
    hotlistMaxBox->setFixedWidth(hotlistMaxBox->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    // Key presses on the box and its loss of focus come to eventFilter below before the box sees
    // them.
    hotlistMaxBox->installEventFilter(this);
    // The label's mnemonic moves the focus to the box.
    hotlistMaxLabel->setBuddy(hotlistMaxBox);
    auto* maxRow = new QHBoxLayout;
    // The left margin of 20 indents the maximum under the limit check box.
    maxRow->setContentsMargins(20, 0, 0, 0);
    maxRow->addWidget(hotlistMaxLabel);
    maxRow->addWidget(hotlistMaxBox);
    maxRow->addStretch();
    auto* layout = new QVBoxLayout(hotlistOptions);
    layout->addWidget(limitHotlistBtn);
    layout->addLayout(maxRow);
    connect(limitHotlistBtn, &QCheckBox::clicked, this, &OptionsGeneralTab::limitHotlistBtn_Click);
    return hotlistOptions;
}

QGroupBox* OptionsGeneralTab::buildImportExportGroup()
{
    auto* importExport = named(new QGroupBox(tr("Import - Export"), this), "importExportFrame");
    importButton = named(new QPushButton(tr("Import a Glossaroo Word Set..."), importExport),
                         "importButton");
    exportButton = named(new QPushButton(tr("Export a Glossaroo Word Set..."), importExport),
                         "exportButton");
    auto* layout = new QVBoxLayout(importExport);
    layout->addWidget(importButton);
    layout->addWidget(exportButton);
    connect(importButton, &QPushButton::clicked, this, &OptionsGeneralTab::importButton_Click);
    connect(exportButton, &QPushButton::clicked, this, &OptionsGeneralTab::exportButton_Click);
    return importExport;
}

void OptionsGeneralTab::load()
{
    const MainProgram& mp = mainProgram();
    // Help opens at start only for the value 1.
    openHelp->setChecked(mp.openHelpAtStartup == 1);
    // Any non-zero value counts as on for these flags, unlike the help flag above.
    allowDelWordsTopicsBtn->setChecked(mp.allowDeleteWordsTopics != 0);
    userHotlistAddBtn->setChecked(mp.allowAddRemoveHotlist != 0);
    // The Hotlist group is shown only while adding to and removing from the hotlist is allowed.
    hotlistOptions->setVisible(mp.allowAddRemoveHotlist != 0);
    limitHotlistBtn->setChecked(mp.limitHotlist != 0);
    setHotlistMaxEnabled(mp.limitHotlist != 0);
    hotlistMaxBox->setText(QString::number(mp.hotlistMax));
    // Export is offered unless the notebook window shows no word.
    exportButton->setEnabled(mp.pipWindowState != pipWindowEmpty);
}

void OptionsGeneralTab::apply(SettingsBatch& batch)
{
    MainProgram& mp = mainProgram();
    // Runs first so the box holds a corrected text before it is read: an unreadable value is
    // replaced by the stored maximum, and under an active limit a value below the hotlist count is
    // raised to that count.
    checkHotlistMax();
    mp.allowDeleteWordsTopics = allowDelWordsTopicsBtn->isChecked() ? 1 : 0;
    mp.limitHotlist = limitHotlistBtn->isChecked() ? 1 : 0;
    // The stored maximum changes only when the corrected text yields a number.
    if (const auto value = hotlistMaxValue(hotlistMaxBox->text()))
        mp.hotlistMax = *value;
    mp.allowAddRemoveHotlist = userHotlistAddBtn->isChecked() ? 1 : 0;

    // The batch gets the flags as booleans and the maximum as the box's text, not the rounded
    // number.
    batch.setFlag(setting::allowDeleteWordsTopics, allowDelWordsTopicsBtn->isChecked());
    batch.setFlag(setting::allowAddRemoveHotlist, userHotlistAddBtn->isChecked());
    batch.setFlag(setting::limitHotlist, limitHotlistBtn->isChecked());
    batch.setText(setting::hotlistMax, hotlistMaxBox->text());
    batch.setFlag(setting::openHelpAtStartup, openHelp->isChecked());
    // The speech group writes its own settings into the same batch, so they are committed in the
    // same single write.
    speechOptions->apply(batch);
}

void OptionsGeneralTab::setHotlistMaxEnabled(bool enabled)
{
    hotlistMaxBox->setEnabled(enabled);
    hotlistMaxLabel->setEnabled(enabled);
}

void OptionsGeneralTab::userHotlistAddBtn_Click()
{
    hotlistOptions->setVisible(userHotlistAddBtn->isChecked());
}

void OptionsGeneralTab::limitHotlistBtn_Click()
{
    setHotlistMaxEnabled(limitHotlistBtn->isChecked());
}

std::optional<int> OptionsGeneralTab::hotlistMaxValue(const QString& text)
{
    // Only leading and trailing white space is forgiven.
    const QString t = text.trimmed();
    int points = 0;
    bool anyDigit = false;
    for (const QChar c : t) {
        if (c == QLatin1Char('.'))
            ++points;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            anyDigit = true;
        else
            return std::nullopt;
    }
    if (!anyDigit || points > 1)
        return std::nullopt;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // The default rounding mode rounds halves to even.
    const double whole = std::nearbyint(number);
    // The qint16 ceiling is 32767: "32767.4" rounds to 32767 and passes, "32767.5" rounds to 32768
    // and gives nothing. No sign gets through the scan, so no lower bound is checked.
    if (whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

void OptionsGeneralTab::checkHotlistMax()
{
    const MainProgram& mp = mainProgram();
    const auto value = hotlistMaxValue(hotlistMaxBox->text());
    // Text with no readable number goes back to the stored maximum, and the hotlist count check is
    // skipped.
    if (!value) {
        hotlistMaxBox->setText(QString::number(mp.hotlistMax));
        return;
    }
    // The limit as it is about to be applied: switching it on with a value
    // below the words already on the hotlist is what has to be caught.
    if (limitHotlistBtn->isChecked() && *value < mp.hotlistCount) {
        // Example: with 40 words on the hotlist and the limit on, typing 25 shows this message and
        // puts 40 in the box; with the limit off, 25 is kept.
        prompts().message(window(), tr("Value too small..."),
                          tr("You already have %1 words in the hotlist\r\nyou cannot set this value for less than "
                             "that")
                              .arg(mp.hotlistCount),
                          PromptIcon::None, PromptButtons::Ok);
        hotlistMaxBox->setText(QString::number(mp.hotlistCount));
    }
}

void OptionsGeneralTab::importButton_Click()
{
    // The file choice records the file in importFileName; the preview and
    // the import follow.
    importWordSet(window());
    MainProgram& mp = mainProgram();
    // When the import recorded a file, the export button is judged again by the same rule as in
    // load.
    if (!mp.importFileName.isEmpty())
        exportButton->setEnabled(mp.pipWindowState != pipWindowEmpty);
}

void OptionsGeneralTab::exportButton_Click()
{
    exportWordSet(window());
}

bool OptionsGeneralTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == hotlistMaxBox && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only single printable characters are judged; Backspace, arrows and shortcuts such as
        // Ctrl+V carry no printable text and go through, so pasted text still reaches the box and
        // is judged later by hotlistMaxValue.
        if (text.size() == 1 && text[0].isPrint()) {
            const QChar c = text[0];
            const bool accepted = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                                  c == QLatin1Char('%') || c == QLatin1Char('\'') || c == QLatin1Char('`');
            // Returning true swallows the key, so the box never receives it.
            if (!accepted)
                return true;
        }
    }
    if (watched == hotlistMaxBox && event->type() == QEvent::FocusOut) {
        // Leaving the window for another program is not leaving the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Nor is going to the limit's check box: the learner may be
        // switching the limit off, and a message would swallow that click.
        // The value is checked again when the options are applied.
        const bool toLimitBox = QApplication::focusWidget() == limitHotlistBtn;
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toLimitBox)
            checkHotlistMax();
    }
    // Every event not swallowed above, the focus loss included, still reaches the box through the
    // base class.
    return QWidget::eventFilter(watched, event);
}
