#pragma once

#include <QString>

// One word of the notebook with every field of its row. A plain value: an
// array slot owns its record and copying makes an independent copy.
struct WordStruct
{
    QString name;
    QString topic;
    QString WordType;  // "NOUN", "VERB", "ADJECTIVE", "OTHER" or ""
    int wordNumber = 0;
    QString title;     // the name, qualified with its type letter when a list has two of it
    QString meaning;
    QString example;
    QString userExample;
    int HotList = 0;   // 1 on the hotlist, 0 not
    QString note;
    QString picture;   // file name inside the image folder, "" for none
    QString speak;     // pronunciation written out

    void copy(const WordStruct& other) { *this = other; }
    void clear() { *this = WordStruct(); }

    bool operator==(const WordStruct&) const = default;
};
