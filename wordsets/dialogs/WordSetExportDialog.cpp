/*
 * Builds the export window and runs an export from it. The dialog lists the notebook's topics, all
 * checked, along with a format box, a file path and a records box. formatChanged keeps the path's
 * extension and the records box in step with the format, and updateButtons keeps Export off until
 * a topic is checked and the path has a file name. exportWordSet shows the dialog, adds a missing
 * extension, asks before replacing a file and hands the choices to runWordSetExport. That function
 * runs a WordSetExport job under a progress dialog and reports how it went.
 */
#include "wordsets/dialogs/WordSetExportDialog.h"
#include "app/core/Mnemonics.h"

#include "app/core/Prompts.h"
#include "store/ReviewTables.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QT_TRANSLATE_NOOP only marks the title for translation. It is translated where it is used:
// through tr inside the dialog and through QCoreApplication::translate in runWordSetExport, under
// the same context.
const char* const exportTitle = QT_TRANSLATE_NOOP("WordSetExportDialog", "Export Words");
// The format box is filled in this order, so a box index is a position in this list; format and
// setFormat rely on that.
const QList<WordSetFormat> exportFormats{WordSetFormat::Ifl, WordSetFormat::Csv, WordSetFormat::Tsv, WordSetFormat::Kvtml};

} // namespace

WordSetExportDialog::WordSetExportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WordSetExportDialog"));
    setWindowTitle(tr(exportTitle));
    auto* layout = new QVBoxLayout(this);
    auto* topicsLabel = new QLabel(tr("Topics to export:"), this);
    layout->addWidget(topicsLabel);
    m_topics = new QListWidget(this);
    m_topics->setObjectName(QStringLiteral("topicsList"));
    topicsLabel->setBuddy(m_topics);
    m_topics->setAccessibleName(tr("Topics to export"));
    // Every topic starts checked, so by default the whole notebook is exported.
    for (const QString& topic : notebookTopicNames()) {
        auto* item = new QListWidgetItem(topic, m_topics);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    layout->addWidget(m_topics);
    auto* all = new QHBoxLayout;
    auto* selectAll = new QPushButton(tr("All"), this);
    auto* selectNone = new QPushButton(tr("None"), this);
    all->addWidget(selectAll);
    all->addWidget(selectNone);
    all->addStretch();
    layout->addLayout(all);
    connect(selectAll, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_topics->count(); ++i)
            m_topics->item(i)->setCheckState(Qt::Checked);
    });
    connect(selectNone, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_topics->count(); ++i)
            m_topics->item(i)->setCheckState(Qt::Unchecked);
    });
    // The All and None buttons change the items' check states too, so this one connection keeps
    // Export in step with every way a topic gets checked.
    connect(m_topics, &QListWidget::itemChanged, this, &WordSetExportDialog::updateButtons);

    auto* form = new QFormLayout;
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("formatBox"));
    for (WordSetFormat f : exportFormats)
        m_format->addItem(exportFileFilter(f));
    form->addRow(tr("Kind of file:"), m_format);
    auto* fileRow = new QHBoxLayout;
    // The default name ends in .ifl, matching the first entry of exportFormats, which the box
    // starts on.
    m_path = new QLineEdit(QDir::home().filePath(QStringLiteral("Glossaroo words.ifl")), this);
    m_path->setObjectName(QStringLiteral("fileEdit"));
    m_path->setAccessibleName(tr("File"));
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("browseButton"));
    fileRow->addWidget(m_path);
    fileRow->addWidget(browse);
    form->addRow(tr("File:"), fileRow);
    layout->addLayout(form);
    // Off unless asked for: a set shared with a class carries no one's
    // practice. Only a Glossaroo Word Set can hold the records.
    m_records = new QCheckBox(tr("Include learning records"), this);
    m_records->setObjectName(QStringLiteral("recordsCheck"));
    m_records->setToolTip(tr("Each word's practice so far (its next review and the ratings the games gave it) goes "
                             "into the Glossaroo Word Set, and comes back with the word when it is imported."));
    layout->addWidget(m_records);
    connect(browse, &QPushButton::clicked, this, &WordSetExportDialog::browse);
    connect(m_format, &QComboBox::currentIndexChanged, this, &WordSetExportDialog::formatChanged);
    connect(m_path, &QLineEdit::textChanged, this, &WordSetExportDialog::updateButtons);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("exportButton"));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(460, 480);
    // Called once by hand, because the box's signal fires only on a change. This makes the records
    // box and the path's extension match the starting format.
    formatChanged();
    updateButtons();
    giveMnemonics(this);
}

QStringList WordSetExportDialog::chosenTopics() const
{
    QStringList topics;
    for (int i = 0; i < m_topics->count(); ++i) {
        if (m_topics->item(i)->checkState() == Qt::Checked)
            topics.append(m_topics->item(i)->text());
    }
    return topics;
}

WordSetFormat WordSetExportDialog::format() const
{
    // An index outside the list, such as -1 for an empty box, falls back to Ifl.
    return exportFormats.value(m_format->currentIndex(), WordSetFormat::Ifl);
}

QString WordSetExportDialog::filePath() const
{
    return m_path->text().trimmed();
}

void WordSetExportDialog::setFilePath(const QString& path)
{
    m_path->setText(path);
}

void WordSetExportDialog::setFormat(WordSetFormat format)
{
    // A format missing from the list gives indexOf -1, which leaves the box with no current item,
    // so format then reports Ifl.
    m_format->setCurrentIndex(static_cast<int>(exportFormats.indexOf(format)));
}

void WordSetExportDialog::setTopicChecked(const QString& topic, bool checked)
{
    for (int i = 0; i < m_topics->count(); ++i) {
        // Compares the exact text. Every item with that text changes, and an unknown topic changes
        // nothing.
        if (m_topics->item(i)->text() == topic)
            m_topics->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

bool WordSetExportDialog::includeRecords() const
{
    // A disabled box counts as unticked even when it still shows a tick. A tick made while Ifl was
    // chosen therefore does not carry over to another format.
    return m_records->isEnabled() && m_records->isChecked();
}

void WordSetExportDialog::setIncludeRecords(bool include)
{
    m_records->setChecked(include);
}

void WordSetExportDialog::browse()
{
    // An empty answer from the prompt leaves the field as it was.
    const QString path = prompts().saveFile(this, tr("Export the words as..."), filePath(), exportFileFilter(format()));
    if (!path.isEmpty())
        m_path->setText(path);
}

void WordSetExportDialog::formatChanged()
{
    // Records can go only into a Glossaroo Word Set, and only when the notebook has its review
    // tables.
    m_records->setEnabled(format() == WordSetFormat::Ifl && reviewTablesPresent());
    // Only the extension is swapped, and the folder and base name are kept: a path ending in
    // "words.ifl" ends in "words." plus the new format's extension. completeBaseName drops only
    // the last suffix, so "a.b.ifl" keeps "a.b". An empty field, or one ending in a separator, has
    // no file name and is left alone.
    const QFileInfo info(filePath());
    if (!info.fileName().isEmpty())
        m_path->setText(info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + formatExtension(format())));
}

void WordSetExportDialog::updateButtons()
{
    // The button is found by object name because no member keeps it; when it cannot be found,
    // nothing changes.
    if (auto* button = findChild<QPushButton*>(QStringLiteral("exportButton")))
        button->setEnabled(!chosenTopics().isEmpty() && !QFileInfo(filePath()).fileName().isEmpty());
}

bool runWordSetExport(const QString& path, WordSetFormat format, const QStringList& topics, QWidget* parent,
                      bool includeRecords)
{
    // The job and the progress dialog live on this stack frame, and the progress dialog steps the
    // job until it ends.
    WordSetExport job(path, format, topics, includeRecords);
    WordSetProgressDialog progress(job, QCoreApplication::translate("WordSetExportDialog", exportTitle), parent);
    // run gives false both for a failure and for a cancel. Only a failure gets a warning, since a
    // cancel is what the learner asked for.
    if (!progress.run()) {
        if (!job.cancelled())
            showMessage(job.error(), PromptIcon::Warning, PromptButtons::Ok, parent);
        return false;
    }
    QString done = QCoreApplication::translate("WordSetExportDialog", "%1 words in %2 topics were written to %3.")
                       .arg(QString::number(job.wordCount()), QString::number(topics.size()),
                            QDir::toNativeSeparators(path));
    // The sentence about records is added only when they were asked for; recordCount says how many
    // words carried one.
    if (includeRecords)
        done += QLatin1Char(' ')
            + QCoreApplication::translate("WordSetExportDialog",
                    "%1 of them carry their learning records.").arg(job.recordCount());
    showMessage(done, PromptIcon::Information, PromptButtons::Ok, parent);
    return true;
}

bool exportWordSet(QWidget* parent)
{
    WordSetExportDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString path = dialog.filePath();
    // A name with no extension gets the chosen format's extension. A name with any extension, even
    // another format's, is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + formatExtension(dialog.format());
    // The existence check runs after the extension is added, so it looks at the file that would
    // really be written. Any answer but Yes ends the export with nothing written.
    if (QFileInfo::exists(path)
        && showMessage(QCoreApplication::translate("WordSetExportDialog",
                "%1 already exists. Replace it?").arg(QDir::toNativeSeparators(path)),
                       PromptIcon::Question, PromptButtons::YesNo, parent) != PromptAnswer::Yes)
        return false;
    return runWordSetExport(path, dialog.format(), dialog.chosenTopics(), parent, dialog.includeRecords());
}
