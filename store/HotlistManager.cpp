/*
 * Keeps mainProgram().hotlist in step with the notebook's hotlist flags. loadHotlist reads every
 * flagged word sorted by name, then makeHotlistTitles builds the shown titles. updateHotlistFlag
 * opens the shared row for words[index], writes the flag, mirrors it in words[index].HotList,
 * reloads the list and sets hotlistCount from its size, which findHotlistIndex and hotlistIsFull
 * then read.
 */
#include "store/HotlistManager.h"

#include "app/core/MainProgram.h"
#include "store/AccessADO.h"
#include "store/OpenRow.h"
#include "store/utility.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool loadHotlist()
{
    MainProgram& mp = mainProgram();
    QSqlQuery query = prepareQuery(QStringLiteral(
        "SELECT topic, name, speak, wordtype, wordnumber FROM Words WHERE hotlist = 1 ORDER BY name"));
    if (!query.exec()) {
        reportDatabaseError(query.lastError(), QStringLiteral("HotlistManager.loadHotlist"));
        return false;
    }
    // The column positions are looked up once from the result record, not for every row.
    const QSqlRecord rec = query.record();
    const int topic = rec.indexOf(QStringLiteral("topic"));
    const int name = rec.indexOf(QStringLiteral("name"));
    const int speak = rec.indexOf(QStringLiteral("speak"));
    const int type = rec.indexOf(QStringLiteral("wordtype"));
    const int number = rec.indexOf(QStringLiteral("wordnumber"));
    QVector<HotlistStruct> loaded;
    while (query.next()) {
        HotlistStruct entry;
        entry.topic = fieldText(query.value(topic));
        entry.name = fieldText(query.value(name));
        entry.speak = fieldText(query.value(speak));
        entry.WordType = fieldText(query.value(type));
        entry.wordNumber = query.value(number).toInt();
        loaded.append(entry);
    }
    // The shown list is swapped only after the read; a failed exec returns before this and leaves
    // the old list in place.
    mp.hotlist = std::move(loaded);
    makeHotlistTitles();
    return !mp.hotlist.isEmpty();
}

void qualifyHotlistTitle(int index)
{
    HotlistStruct& entry = mainProgram().hotlist[index];
    // The same name may be on the hotlist from two topics, often with the
    // same type ("tea (N)" in Food and in Drink): the topic tells them apart.
    entry.title = entry.name + QStringLiteral(" (") + entry.WordType.left(1).toUpper() + QStringLiteral(") - ")
        + entry.topic;
}

void makeHotlistTitles()
{
    QVector<HotlistStruct>& hotlist = mainProgram().hotlist;
    if (hotlist.isEmpty())
        return;
    // The first entry starts with its plain name and is qualified later if the second entry's name
    // matches. With "tea", "Tea", "toast", index 1 matches index 0, so both get "name (N) -
    // topic", and "toast" stays plain.
    hotlist[0].title = hotlist[0].name;
    for (int i = 1; i < hotlist.size(); ++i) {
        if (hotlist[i].name.toUpper() == hotlist[i - 1].name.toUpper()) {
            qualifyHotlistTitle(i);
            qualifyHotlistTitle(i - 1);
        } else {
            hotlist[i].title = hotlist[i].name;
        }
    }
}

bool hotlistIsFull()
{
    const MainProgram& mp = mainProgram();
    // A limitHotlist of 0 means no limit, so the list is never full.
    return mp.limitHotlist != 0 && mp.hotlistCount >= mp.hotlistMax;
}

int findHotlistIndex(int wordNumber)
{
    const MainProgram& mp = mainProgram();
    // This tests hotlistCount, not hotlist.size(): while the count is below 1, nothing is found
    // even if entries are loaded.
    if (mp.hotlistCount < 1)
        return -1;
    for (int i = 0; i < mp.hotlist.size(); ++i) {
        if (mp.hotlist[i].wordNumber == wordNumber)
            return i;
    }
    return -1;
}

QString hotlistWordTopic(int index)
{
    const MainProgram& mp = mainProgram();
    return index >= 0 && index < mp.hotlist.size() ? mp.hotlist[index].topic : QString();
}

bool hotlistWordInCurrentTopic(int index)
{
    const MainProgram& mp = mainProgram();
    if (mp.currentTopic < 0 || mp.currentTopic >= mp.topics.size())
        return false;
    return mp.topics[mp.currentTopic].name() == hotlistWordTopic(index);
}

bool openWordHotlistField(int index)
{
    const MainProgram& mp = mainProgram();
    // An index outside words closes the shared row, so no earlier word's row stays open for a
    // later update.
    if (index < 0 || index >= mp.words.size()) {
        sharedRecordset().close();
        return false;
    }
    return sharedRecordset().openWord(mp.words[index].wordNumber);
}

bool save_n_updateHotlistWord(int index, int flag)
{
    MainProgram& mp = mainProgram();
    if (!sharedRecordset().updateHotlist(flag)) {
        reportDatabaseError(sharedRecordset().lastError(), QStringLiteral("WordManager.save_n_updateHotlistWord"));
        return false;
    }
    // index must be one that openWordHotlistField accepted, because it is not checked again here.
    mp.words[index].HotList = toOneZero(flag);
    // loadHotlist returns false for an empty hotlist, which is not an error here, so its result is
    // ignored.
    loadHotlist();
    mp.hotlistCount = static_cast<int>(mp.hotlist.size());
    return true;
}

bool updateHotlistFlag(int index, int flag)
{
    if (!openWordHotlistField(index))
        return false;
    return save_n_updateHotlistWord(index, flag);
}
