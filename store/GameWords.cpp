#include "store/GameWords.h"

#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/utility.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const QString gameColumns = QStringLiteral(
    "SELECT topic, name, speak, wordtype, wordnumber, meaning, example, userExample, hotlist, pict FROM Words ");
}

void readGameWordRow(const QSqlQuery& query, WordStruct& word)
{
    readWordColumns(query, word, false);
}

std::optional<QVector<WordStruct>> loadGameWords(int source)
{
    const MainProgram& mp = mainProgram();
    QSqlQuery query(dbConnection());
    query.setForwardOnly(true);
    if (source == 1) {
        const QString topic = mp.currentTopic >= 0 && mp.currentTopic < mp.topics.size()
            ? mp.topics[mp.currentTopic].name() : QString();
        query.prepare(gameColumns + QStringLiteral("WHERE topic = ? ORDER BY name"));
        query.addBindValue(topic);
    } else if (source == 2) {
        query.prepare(gameColumns + QStringLiteral("ORDER BY name"));
    } else {
        query.prepare(gameColumns + QStringLiteral("WHERE hotlist = 1 ORDER BY name"));
    }
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("utility.loadGameWords"));
        return std::nullopt;
    }
    QVector<WordStruct> words;
    const WordColumns columns(query.record());
    while (query.next()) {
        WordStruct word;
        readWordColumns(query, columns, word); // the game query has no note column
        words.append(std::move(word));
    }
    return words;
}
