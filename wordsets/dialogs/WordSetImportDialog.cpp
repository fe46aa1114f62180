/*
 * Shows what importing a word file would do, and then runs the import. importWordSetFile takes the
 * file through four stages: reading it on a worker thread under a progress dialog; the preview
 * dialog, where the learner maps columns and chooses what happens to words the notebook already
 * has; checking the set's pictures on a worker thread; and the WordSetImport job itself. A failure
 * or cancel at any stage ends the whole import. Each change of a choice makes the dialog rebuild
 * and recount the set on a worker thread through refresh and countingFinished, tied together by
 * m_pending, m_stale and the cached notebook names in m_names; wordSet waits for the latest count.
 */
#include "wordsets/dialogs/WordSetImportDialog.h"
#include "app/core/Mnemonics.h"

#include "app/core/MainProgram.h"
#include "app/core/Prompts.h"
#include "review/ReviewRecord.h"
#include "store/TopicManager.h"
#include "wordsets/dialogs/WordSetProgressDialog.h"

#include <QCoreApplication>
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
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Only marked for translation here; it is translated where it is used, in the dialog and in the
// progress dialogs, under this context.
const char* const importTitle = QT_TRANSLATE_NOOP("WordSetImportDialog", "Import Words");

} // namespace

WordSetImportDialog::WordSetImportDialog(WordSetSource source, const QString& fileName, QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_fileName(fileName)
{
    setObjectName(QStringLiteral("WordSetImportDialog"));
    setWindowTitle(tr(importTitle));
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(tr("Words from %1").arg(fileName), this);
    QFont bold = file->font();
    bold.setBold(true);
    file->setFont(bold);
    layout->addWidget(file);

    // The column mapping, the titles box and the default topic exist only for a table source. For
    // a ready set, m_table, m_titles and m_defaultTopic stay null.
    if (m_source.isTable) {
        // Titles read from the first line go back into the lines, with the
        // box ticked, so the learner can say they are words after all.
        WordTable& table = m_source.table;
        const bool lineTitles = !table.titlesWhere.isEmpty();
        if (lineTitles) {
            // The titles go back in front of the rows, their place goes in front of where, and an
            // empty topic goes in front of rowTopics when the rows carry topics. This keeps the
            // lists lined up row by row.
            table.rows.prepend(table.headers);
            table.where.prepend(table.titlesWhere);
            if (!table.rowTopics.isEmpty())
                table.rowTopics.prepend(QString());
            table.headers.clear();
            table.titlesWhere.clear();
        }
        auto* columns = new QGroupBox(tr(" Which column holds what: "), this);
        auto* columnsLayout = new QVBoxLayout(columns);
        m_table = new QTableWidget(columns);
        m_table->setObjectName(QStringLiteral("mappingTable"));
        m_table->setAccessibleName(tr("Which column holds what"));
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_table->verticalHeader()->hide();
        m_table->setMinimumHeight(180);
        columnsLayout->addWidget(m_table);
        auto* options = new QFormLayout;
        m_titles = new QCheckBox(tr("The first line holds column titles"), columns);
        m_titles->setObjectName(QStringLiteral("titlesCheck"));
        // The box shows only when the file has no headers of its own. After the move above, that
        // includes a file whose first line had been taken as titles.
        m_titles->setVisible(m_source.table.headers.isEmpty());
        m_titles->setChecked(lineTitles);
        columnsLayout->addWidget(m_titles);
        // The default topic is the file's name without its last suffix: "animals.csv" gives
        // "animals".
        m_defaultTopic = new QLineEdit(QFileInfo(fileName).completeBaseName(), columns);
        m_defaultTopic->setObjectName(QStringLiteral("defaultTopicEdit"));
        options->addRow(tr("Topic for words without one:"), m_defaultTopic);
        columnsLayout->addLayout(options);
        layout->addWidget(columns);
        // buildMapping reads the titles box, so it must run after the box exists and has its first
        // state.
        buildMapping();
        // A toggle changes the header labels and hides or shows the first line. It also recounts,
        // because that line is then either left out or read as a word.
        connect(m_titles, &QCheckBox::toggled, this, [this] {
            showColumnTitles();
            refresh();
        });
        // Recounts when editing ends rather than on every keystroke.
        connect(m_defaultTopic, &QLineEdit::editingFinished, this, &WordSetImportDialog::refresh);
    }

    m_topics = new QTreeWidget(this);
    m_topics->setObjectName(QStringLiteral("topicsTree"));
    m_topics->setAccessibleName(tr("Topics in the file"));
    m_topics->setRootIsDecorated(false);
    //: Column titles: the topic, how many words it has, how many of them are new to the notebook
    m_topics->setHeaderLabels({tr("Topic"), tr("Words"), tr("New"),
                               tr("Already in the notebook")});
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

    m_existingBox = new QGroupBox(tr(" Words already in the notebook (same name, same topic): "), this);
    auto* existingLayout = new QVBoxLayout(m_existingBox);
    // Button ids 0, 1 and 2 follow the order of ExistingWords (Skip, Replace, KeepBoth), which the
    // casts in setExistingWords and existingWords rely on.
    m_existing = new QButtonGroup(this);
    const QStringList choices{tr("Skip them: keep the notebook's words"),
                              tr("Replace them with the imported words"),
                              tr("Keep both")};
    for (int i = 0; i < choices.size(); ++i) {
        auto* radio = new QRadioButton(choices[i], m_existingBox);
        radio->setObjectName(QStringLiteral("existingChoice%1").arg(i));
        m_existing->addButton(radio, i);
        existingLayout->addWidget(radio);
    }
    m_existing->button(0)->setChecked(true);
    layout->addWidget(m_existingBox);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* import = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("importButton"));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, m_source.isTable ? 700 : 480);
    // The first count; Import stays off until a count has been shown.
    refresh();
    giveMnemonics(this);
}

void WordSetImportDialog::buildMapping()
{
    const WordTable& table = m_source.table;
    const int columns = table.columnCount();
    QVector<WordField> guess;
    // With the first line taken as titles, guessMapping sees only that line, as headers. resize
    // then fits the guess to the table's width, adding Ignore for columns the first line lacks.
    if (firstLineTitles()) {
        // Guessed from the titles the first line gives.
        WordTable titled;
        titled.headers = table.rows.first();
        guess = guessMapping(titled);
        guess.resize(columns, WordField::Ignore);
    } else {
        guess = guessMapping(table);
    }
    // One line more when the first may be titles, so as many words show.
    const int lines = previewRows + (table.headers.isEmpty() ? 1 : 0);
    const int shown = std::min(static_cast<int>(table.rows.size()), lines);
    m_table->setColumnCount(columns);
    // Row 0 holds the field boxes, so the file's lines start at row 1.
    m_table->setRowCount(shown + 1);
    for (int c = 0; c < columns; ++c) {
        auto* box = new QComboBox(m_table);
        box->setObjectName(QStringLiteral("fieldBox%1").arg(c));
        box->addItems(shownWordFieldNames());
        // A box index is a WordField value, so shownWordFieldNames must list the fields in that
        // enum's order. A column past the end of the guess gets WordField's zero value.
        box->setCurrentIndex(static_cast<int>(guess.value(c)));
        connect(box, &QComboBox::currentIndexChanged, this, &WordSetImportDialog::refresh);
        m_table->setCellWidget(0, c, box);
        m_fieldBoxes.append(box);
        for (int r = 0; r < shown; ++r) {
            const QString text = table.rows[r].value(c);
            // The cell shows at most 200 characters and the tooltip at most 1000, so a huge cell
            // stays small in the table.
            auto* item = new QTableWidgetItem(text.left(200));
            item->setToolTip(text.left(1000));
            m_table->setItem(r + 1, c, item);
        }
    }
    showColumnTitles();
    m_table->resizeColumnsToContents();
    for (int c = 0; c < columns; ++c)
        m_table->setColumnWidth(c, std::clamp(m_table->columnWidth(c), 110, 220));
}

bool WordSetImportDialog::firstLineTitles() const
{
    // False for a set source, where m_titles is null. It also needs at least one row, since
    // callers then read rows.first().
    return m_titles && m_titles->isChecked() && m_source.table.headers.isEmpty() && !m_source.table.rows.isEmpty();
}

QStringList WordSetImportDialog::columnTitles() const
{
    const WordTable& table = m_source.table;
    QStringList titles;
    for (int c = 0; c < m_table->columnCount(); ++c) {
        // headers.value gives an empty text past the list's end. A blank title becomes "Column 3"
        // for the third column, and a long one is cut to 60 characters.
        QString title = table.headers.value(c);
        if (firstLineTitles())
            title = table.rows.first().value(c);
        title = title.trimmed();
        titles.append(title.isEmpty() ? tr("Column %1").arg(c + 1) : title.left(60));
    }
    return titles;
}

void WordSetImportDialog::showColumnTitles()
{
    m_table->setHorizontalHeaderLabels(columnTitles());
    // The line of titles is not a word: it leaves the lines shown.
    if (m_table->rowCount() > 1)
        m_table->setRowHidden(1, firstLineTitles());
}

void WordSetImportDialog::setMapping(int column, WordField field)
{
    // A column out of range is ignored. Setting the index fires currentIndexChanged, which starts
    // a recount.
    if (column >= 0 && column < m_fieldBoxes.size())
        m_fieldBoxes[column]->setCurrentIndex(static_cast<int>(field));
}

void WordSetImportDialog::setExistingWords(ExistingWords choice)
{
    m_existing->button(static_cast<int>(choice))->setChecked(true);
}

ExistingWords WordSetImportDialog::existingWords() const
{
    // checkedId is -1 when no button is checked, and that maps to Skip.
    return static_cast<ExistingWords>(std::max(0, m_existing->checkedId()));
}

WordSetImportDialog::~WordSetImportDialog()
{
    // Waits for a count that is still running before the dialog and its watcher go away.
    if (m_counting)
        m_counting->waitForFinished();
}

bool WordSetImportDialog::counting() const
{
    // True from refresh until a count's result has been shown, or until wordSet gives up on a
    // count that produced no result.
    return m_pending;
}

// Builds the set from the file with the learner's choices and counts it
// against the notebook on a worker thread, so a large set never holds up
// the window; the latest choices win.
void WordSetImportDialog::refresh()
{
    // Created on the first call and owned by the dialog, so later calls reuse the same watcher.
    if (!m_counting) {
        m_counting = new QFutureWatcher<Counted>(this);
        connect(m_counting, &QFutureWatcher<Counted>::finished, this, &WordSetImportDialog::countingFinished);
    }
    if (auto* import = findChild<QPushButton*>(QStringLiteral("importButton")))
        import->setEnabled(false);
    m_pending = true;
    // While a count runs, the new choices are only noted in m_stale. When that count finishes,
    // countingFinished starts one more count with the choices as they stand then, so a burst of
    // changes costs at most one extra count.
    if (m_counting->isRunning()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    m_summary->setText(tr("Counting the words..."));
    QVector<WordField> mapping;
    for (QComboBox* box : std::as_const(m_fieldBoxes))
        mapping.append(static_cast<WordField>(box->currentIndex()));
    const bool titles = m_source.isTable && firstLineTitles();
    const QString defaultTopic = m_defaultTopic ? m_defaultTopic->text() : QString();
    // The task gets its own copies of the source, mapping and topic, so the learner can keep
    // changing the dialog while it runs. names carries the notebook's names from an earlier count,
    // so they are not read again.
    m_counting->setFuture(QtConcurrent::run([source = m_source, mapping, titles, defaultTopic, names = m_names]() {
        Counted counted;
        if (source.isTable) {
            counted.set = wordSetFromTable(source.table, mapping, defaultTopic, titles);
            // Without a Name column no word can be named, so the set is emptied and the preview
            // counts nothing.
            if (!mapping.contains(WordField::Name))
                counted.set.words.clear();
        } else {
            counted.set = source.set;
        }
        fitToNotebook(counted.set);
        // On the first count the names are read here, on the worker thread, through the read-only
        // connection.
        counted.names = names ? names : std::make_shared<const NotebookNames>(readNotebookNames());
        // When that read fails, the preview is left empty here and made again on the window's
        // thread in countingFinished.
        if (counted.names->ok)
            counted.preview = previewImport(counted.set, *counted.names);
        return counted;
    }));
}

void WordSetImportDialog::countingFinished()
{
    // Once per count: the signal may still come after wordSet() took it.
    if (!m_pending || m_counting->isRunning() || m_counting->future().resultCount() == 0)
        return;
    Counted counted = m_counting->result();
    // readNotebookNamesHere needs the program's thread. The watcher's finished signal arrives
    // there.
    if (!counted.names->ok) {
        // A notebook only the program's own connection can read.
        counted.names = std::make_shared<const NotebookNames>(readNotebookNamesHere());
        counted.preview = previewImport(counted.set, *counted.names);
    }
    // Kept even when the result is dropped as stale, so later counts skip reading the notebook.
    m_names = counted.names;
    // Newer choices came in while this count ran. Its result is dropped, m_pending stays true, and
    // counting starts again.
    if (m_stale) {
        refresh();
        return;
    }
    m_pending = false;
    m_set = std::move(counted.set);
    m_preview = std::move(counted.preview);
    showPreview();
}

WordSet WordSetImportDialog::wordSet()
{
    // This loops because countingFinished may start another count when the result was stale. It
    // ends once a current count has been shown; with nothing pending, it returns the last set at
    // once.
    while (m_pending) {
        m_counting->waitForFinished();
        if (m_counting->future().resultCount() == 0) {
            m_pending = false; // the count could not be made (out of memory)
            break;
        }
        countingFinished();
    }
    return m_set;
}

ImportPreview WordSetImportDialog::preview()
{
    // Goes through wordSet so the preview matches the latest choices.
    wordSet();
    return m_preview;
}

void WordSetImportDialog::showPreview()
{
    m_topics->clear();
    for (const ImportPreview::Topic& t : std::as_const(m_preview.topics)) {
        // A topic the notebook lacks is marked "(new topic)" after its name.
        auto* item = new QTreeWidgetItem(m_topics, {t.isNew ? tr("%1 (new topic)").arg(t.name) : t.name,
                                                    QString::number(t.words), QString::number(t.newWords),
                                                    QString::number(t.present)});
        for (int c = 1; c < 4; ++c)
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_topics->resizeColumnToContents(0);
    QString summary = tr("%1 words in %2 topics: %3 new, %4 already in the notebook.")
                          .arg(m_preview.words)
                          .arg(m_preview.topics.size())
                          .arg(m_preview.newWords)
                          .arg(m_preview.present);
    // Pictures are mentioned only when the set has any.
    if (m_preview.pictures > 0)
        summary += tr(" %1 pictures.").arg(m_preview.pictures);
    if (m_set.carriesRecords)
        summary += QLatin1Char(' ') + tr("The words bring their learning records.");
    // With no column mapped to Name, every count would be zero, so the summary becomes a request
    // to choose that column.
    if (m_source.isTable && !m_fieldBoxes.isEmpty()) {
        bool named = false;
        for (QComboBox* box : std::as_const(m_fieldBoxes))
            named = named || box->currentIndex() == static_cast<int>(WordField::Name);
        if (!named)
            summary = tr("Choose the column that holds the words (\"Word\").");
    }
    m_summary->setText(summary);
    m_leftOut->setPlainText(m_set.leftOut.join(QLatin1Char('\n')));
    m_leftOut->setVisible(!m_set.leftOut.isEmpty());
    // The choice about existing words matters only when some words are present, so otherwise the
    // box is disabled; existingWords still returns whatever is ticked.
    m_existingBox->setEnabled(m_preview.present > 0);
    if (auto* buttons = findChild<QPushButton*>(QStringLiteral("importButton")))
        buttons->setEnabled(m_preview.words > 0);
}

bool importWordSetFile(const QString& path, QWidget* parent)
{
    const QString fileName = QFileInfo(path).fileName();
    // Shared with the reading task, which fills it. The job's destructor at the end of the block
    // waits for that task, so the source is no longer being written when it is used below.
    auto source = std::make_shared<WordSetSource>();
    {
        BackgroundJob read(QCoreApplication::translate("WordSetImportDialog",
                "Reading %1...").arg(fileName), [source, path](const std::atomic<bool>& cancel) {
            *source = readWordSetSource(path, &cancel);
        });
        WordSetProgressDialog progress(read, QCoreApplication::translate("WordSetImportDialog", importTitle), parent);
        // A failed read is shown as a warning. A cancelled read ends the import silently.
        if (!progress.run()) {
            if (!read.cancelled())
                showMessage(read.error(), PromptIcon::Warning, PromptButtons::Ok, parent);
            return false;
        }
    }
    // The dialog keeps its own copy of the source, since it moves the title line around in it.
    WordSetImportDialog preview(*source, fileName, parent);
    if (preview.exec() != QDialog::Accepted)
        return false;
    // Waits for the last count, so the set matches the learner's final choices and is already
    // fitted.
    auto set = std::make_shared<WordSet>(preview.wordSet());
    {
        BackgroundJob check(QCoreApplication::translate("WordSetImportDialog",
                "Checking the pictures..."), [set](const std::atomic<bool>&) {
            // Pictures are prepared on a worker thread, because WordSetImport is built from a
            // prepared set.
            preparePictures(*set);
        });
        WordSetProgressDialog progress(check, QCoreApplication::translate("WordSetImportDialog", importTitle), parent);
        if (!progress.run()) {
            if (!check.cancelled())
                showMessage(check.error(), PromptIcon::Warning, PromptButtons::Ok, parent);
            return false;
        }
    }
    // The import copies the set, along with the choice about words the notebook already has.
    WordSetImport import(*set, preview.existingWords());
    WordSetProgressDialog progress(import, QCoreApplication::translate("WordSetImportDialog", importTitle), parent);
    const bool ok = progress.run();
    // Only after a committed import are the topics reloaded and the window told to refresh. The
    // records signal is sent only when some records came in.
    if (ok) {
        MainProgram& mp = mainProgram();
        loadTopics();
        mp.topicsChanged = true;
        mp.notebookNeedsRefresh = true;
        if (import.recordsImported() > 0)
            Q_EMIT reviewEvents().recordChanged();
    }
    // An outcome message is shown in every case: information after success or cancel, and a
    // warning after a failure.
    showMessage(import.outcomeText(fileName), ok || import.cancelled() ? PromptIcon::Information : PromptIcon::Warning,
                PromptButtons::Ok, parent);
    return ok;
}

bool importWordSet(QWidget* parent)
{
    const QString path = prompts().openFile(parent, QCoreApplication::translate("WordSetImportDialog",
            "Choose a Glossaroo Word ( IFL ) file to Import..."),
                                            QDir::currentPath(), importFileFilter());
    // The path is remembered even when it is empty.
    mainProgram().importFileName = path;
    // An empty path means the file prompt gave no file.
    if (path.isEmpty())
        return false;
    return importWordSetFile(path, parent);
}
