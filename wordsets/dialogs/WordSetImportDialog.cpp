#include "wordsets/dialogs/WordSetImportDialog.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "store/TopicManager.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString importTitle = QStringLiteral("Import Words");

} // namespace

WordSetImportDialog::WordSetImportDialog(WordSetSource source, const QString& fileName, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_fileName(fileName)
{
    setObjectName(QStringLiteral("WordSetImportDialog"));
    setWindowTitle(importTitle);
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(QStringLiteral("Words from %1").arg(fileName), this);
    QFont bold = file->font();
    bold.setBold(true);
    file->setFont(bold);
    layout->addWidget(file);

    if (m_source.isTable) {
        auto* columns = new QGroupBox(QStringLiteral(" Which column holds what: "), this);
        auto* columnsLayout = new QVBoxLayout(columns);
        m_table = new QTableWidget(columns);
        m_table->setObjectName(QStringLiteral("mappingTable"));
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->verticalHeader()->hide();
        m_table->setMinimumHeight(180);
        columnsLayout->addWidget(m_table);
        auto* options = new QFormLayout;
        m_titles = new QCheckBox(QStringLiteral("The first line holds column titles"), columns);
        m_titles->setObjectName(QStringLiteral("titlesCheck"));
        m_titles->setVisible(m_source.table.headers.isEmpty());
        columnsLayout->addWidget(m_titles);
        m_defaultTopic = new QLineEdit(QFileInfo(fileName).completeBaseName(), columns);
        m_defaultTopic->setObjectName(QStringLiteral("defaultTopicEdit"));
        options->addRow(QStringLiteral("Topic for words without one:"), m_defaultTopic);
        columnsLayout->addLayout(options);
        layout->addWidget(columns);
        buildMapping();
        connect(m_titles, &QCheckBox::toggled, this, &WordSetImportDialog::refresh);
        connect(m_defaultTopic, &QLineEdit::editingFinished, this, &WordSetImportDialog::refresh);
    }

    m_topics = new QTreeWidget(this);
    m_topics->setObjectName(QStringLiteral("topicsTree"));
    m_topics->setRootIsDecorated(false);
    m_topics->setHeaderLabels({QStringLiteral("Topic"), QStringLiteral("Words"), QStringLiteral("New"),
                               QStringLiteral("Already in the notebook")});
    m_topics->setMinimumHeight(140);
    layout->addWidget(m_topics);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_leftOut = new QPlainTextEdit(this);
    m_leftOut->setObjectName(QStringLiteral("leftOutText"));
    m_leftOut->setReadOnly(true);
    m_leftOut->setMaximumHeight(80);
    layout->addWidget(m_leftOut);

    m_existingBox = new QGroupBox(QStringLiteral(" Words already in the notebook (same name, same topic): "), this);
    auto* existingLayout = new QVBoxLayout(m_existingBox);
    m_existing = new QButtonGroup(this);
    const QStringList choices{QStringLiteral("Skip them: keep the notebook's words"),
                              QStringLiteral("Replace them with the imported words"),
                              QStringLiteral("Keep both")};
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i], m_existingBox);
        radio->setObjectName(QStringLiteral("existingChoice%1").arg(i));
        m_existing->addButton(radio, i);
        existingLayout->addWidget(radio);
    }
    m_existing->button(0)->setChecked(true);
    layout->addWidget(m_existingBox);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* import = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("importButton"));
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, m_source.isTable ? 700 : 480);
    refresh();
}

void WordSetImportDialog::buildMapping()
{
    const WordTable& table = m_source.table;
    const int columns = table.columnCount();
    const QVector<WordField> guess = guessMapping(table);
    const int shown = std::min(static_cast<int>(table.rows.size()), previewRows);
    m_table->setColumnCount(columns);
    m_table->setRowCount(shown + 1);
    QStringList titles;
    for (int c = 0; c < columns; ++c)
        titles.append(table.headers.value(c, QStringLiteral("Column %1").arg(c + 1)));
    m_table->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < columns; ++c) {
        auto* box = new QComboBox(m_table);
        box->setObjectName(QStringLiteral("fieldBox%1").arg(c));
        box->addItems(wordFieldNames());
        box->setCurrentIndex(static_cast<int>(guess.value(c)));
        connect(box, &QComboBox::currentIndexChanged, this, &WordSetImportDialog::refresh);
        m_table->setCellWidget(0, c, box);
        m_fieldBoxes.append(box);
        for (int r = 0; r < shown; ++r) {
            const QString text = table.rows[r].value(c);
            auto* item = new QTableWidgetItem(text.left(200));
            item->setToolTip(text.left(1000));
            m_table->setItem(r + 1, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    for (int c = 0; c < columns; ++c)
        m_table->setColumnWidth(c, std::clamp(m_table->columnWidth(c), 110, 220));
}

void WordSetImportDialog::setMapping(int column, WordField field)
{
    if (column >= 0 && column < m_fieldBoxes.size())
        m_fieldBoxes[column]->setCurrentIndex(static_cast<int>(field));
}

void WordSetImportDialog::setExistingWords(ExistingWords choice)
{
    m_existing->button(static_cast<int>(choice))->setChecked(true);
}

ExistingWords WordSetImportDialog::existingWords() const
{
    return static_cast<ExistingWords>(std::max(0, m_existing->checkedId()));
}

void WordSetImportDialog::refresh()
{
    if (m_source.isTable) {
        QVector<WordField> mapping;
        for (QComboBox* box : std::as_const(m_fieldBoxes))
            mapping.append(static_cast<WordField>(box->currentIndex()));
        m_set = wordSetFromTable(m_source.table, mapping, m_defaultTopic->text(), m_titles->isChecked());
        if (!mapping.contains(WordField::Name))
            m_set.words.clear();
    } else {
        m_set = m_source.set;
    }
    fitToNotebook(m_set);
    m_preview = previewImport(m_set);
    m_topics->clear();
    for (const ImportPreview::Topic& t : std::as_const(m_preview.topics)) {
        auto* item = new QTreeWidgetItem(m_topics, {t.isNew ? QStringLiteral("%1 (new topic)").arg(t.name) : t.name,
                                                    QString::number(t.words), QString::number(t.newWords),
                                                    QString::number(t.present)});
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_topics->resizeColumnToContents(0);
    QString summary = QStringLiteral("%1 words in %2 topics: %3 new, %4 already in the notebook.")
                          .arg(m_preview.words)
                          .arg(m_preview.topics.size())
                          .arg(m_preview.newWords)
                          .arg(m_preview.present);
    if (m_preview.pictures > 0)
        summary += QStringLiteral(" %1 pictures.").arg(m_preview.pictures);
    if (m_source.isTable && !m_fieldBoxes.isEmpty()) {
        bool named = false;
        for (QComboBox* box : std::as_const(m_fieldBoxes))
            named = named || box->currentIndex() == static_cast<int>(WordField::Name);
        if (!named)
            summary = QStringLiteral("Choose the column that holds the words (\"Word\").");
    }
    m_summary->setText(summary);
    m_leftOut->setPlainText(m_set.leftOut.join(QLatin1Char('\n')));
    m_leftOut->setVisible(!m_set.leftOut.isEmpty());
    m_existingBox->setEnabled(m_preview.present > 0);
    if (auto* buttons = findChild<QPushButton*>(QStringLiteral("importButton")))
        buttons->setEnabled(m_preview.words > 0);
}

bool importWordSetFile(const QString& path, QWidget* parent)
{
    const QString fileName = QFileInfo(path).fileName();
    auto source = std::make_shared<WordSetSource>();
    {
        BackgroundJob read(QStringLiteral("Reading %1...").arg(fileName), [source, path](const std::atomic<bool>& cancel) {
            *source = readWordSetSource(path, &cancel);
        });
        WordSetProgressDialog progress(read, importTitle, parent);
        if (!progress.run()) {
            if (!read.cancelled())
                showMessage(read.error(), PromptIcon::Warning, PromptButtons::Ok, parent);
            return false;
        }
    }
    WordSetImportDialog preview(*source, fileName, parent);
    if (preview.exec() != QDialog::Accepted)
        return false;
    auto set = std::make_shared<WordSet>(preview.wordSet());
    {
        BackgroundJob check(QStringLiteral("Checking the pictures..."), [set](const std::atomic<bool>&) {
            preparePictures(*set);
        });
        WordSetProgressDialog progress(check, importTitle, parent);
        if (!progress.run()) {
            if (!check.cancelled())
                showMessage(check.error(), PromptIcon::Warning, PromptButtons::Ok, parent);
            return false;
        }
    }
    WordSetImport import(*set, preview.existingWords());
    WordSetProgressDialog progress(import, importTitle, parent);
    const bool ok = progress.run();
    MainProgram& mp = mainProgram();
    if (!ok) {
        if (import.cancelled())
            showMessage(QStringLiteral("The import was cancelled. The notebook is as it was."), PromptIcon::Information,
                        PromptButtons::Ok, parent);
        else
            showMessage(QStringLiteral("%1 could not be imported. The notebook is as it was.\n\n%2").arg(fileName, import.error()),
                        PromptIcon::Warning, PromptButtons::Ok, parent);
        return false;
    }
    loadTopics();
    mp.topicsChanged = true;
    mp.notebookNeedsRefresh = true;
    QString done = QStringLiteral("%1 words were imported from %2").arg(import.added() + import.replaced()).arg(fileName);
    if (import.replaced() > 0)
        done += QStringLiteral(" (%1 of them replaced words of the notebook)").arg(import.replaced());
    done += QLatin1Char('.');
    if (import.skipped() > 0)
        done += QStringLiteral("\n%1 words the notebook already had were skipped.").arg(import.skipped());
    for (const QString& note : import.notes().mid(0, 10))
        done += QLatin1Char('\n') + note;
    showMessage(done, PromptIcon::Information, PromptButtons::Ok, parent);
    return true;
}

bool importWordSet(QWidget* parent)
{
    const QString path = prompts().openFile(parent, QStringLiteral("Choose a Glossaroo Word ( IFL ) file to Import..."),
                                            QDir::currentPath(), importFileFilter());
    mainProgram().importFileName = path;
    if (path.isEmpty())
        return false;
    return importWordSetFile(path, parent);
}
