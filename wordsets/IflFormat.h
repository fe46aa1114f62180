#pragma once

#include "wordsets/WordSet.h"

#include <atomic>
#include <functional>

// The Glossaroo Word Set file (.ifl): a zip archive holding
//   manifest.json   {"format": "Glossaroo Word Set", "formatVersion": 2, ...}
//   words.json      the topics and every field of their words, and in
//                   version 2 each word's learning record beside it
//   pictures/NAME   the words' picture files as the notebook stores them
// The help page "Word sets" describes every key. A reader refuses a file
// whose formatVersion is higher than the one it knows.

inline const QString iflFormatName = QStringLiteral("Glossaroo Word Set");
// The newest version this program reads and writes. A set without learning
// records is written as version 1, which it then is exactly, so that older
// programs still read it.
inline constexpr int iflFormatVersion = 2;
inline constexpr int iflFormatVersionWithoutRecords = 1;

// Reads a word set; throws WordSetError naming the file and the entry.
// progress (0..1) and cancel may be called from the reading thread.
WordSet readIflFile(const QString& path, const std::atomic<bool>* cancel = nullptr);

// Writes the set to path (replacing it only when the whole file was
// written). False with the reason in error.
bool writeIflFile(const QString& path, const WordSet& set, QString* error,
                  const std::function<void(double)>& progress = {}, const std::atomic<bool>* cancel = nullptr);
