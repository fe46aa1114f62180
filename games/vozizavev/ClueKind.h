#pragma once

// What the clue list shows for each hidden word.
enum class ClueKind { Word, Meaning, Example };
