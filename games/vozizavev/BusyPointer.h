#pragma once

#include "app/core/Prompts.h"

#include <QString>

class QWidget;

// The busy pointer for as long as a new puzzle is being made.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    // A message shown while the puzzle is being made waits for the learner:
    // the normal pointer comes back for it, and the busy one after it.
    static void tell(const QString& text, PromptIcon icon, QWidget* parent);
};
