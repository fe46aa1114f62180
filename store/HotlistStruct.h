#pragma once

#include <QString>

// One entry of the hotlist: the few fields the hotlist list shows.
struct HotlistStruct
{
    QString name;
    QString speak;
    QString topic;
    QString WordType;
    int wordNumber = 0;
    QString title;

    bool operator==(const HotlistStruct&) const = default;
};
