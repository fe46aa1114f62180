-- The notebook's two tables. Text columns compare without regard to case, so
-- WHERE and ORDER BY treat "Tea" and "tea" alike. A topic's words are the rows
-- of Words whose topic equals its name; there is no numeric link.
PRAGMA journal_mode = WAL;

CREATE TABLE Topics (
    topicName   TEXT COLLATE NOCASE
);

CREATE TABLE Words (
    wordnumber  INTEGER PRIMARY KEY AUTOINCREMENT,
    topic       TEXT COLLATE NOCASE,
    name        TEXT COLLATE NOCASE,
    speak       TEXT COLLATE NOCASE,
    WordType    TEXT COLLATE NOCASE,
    meaning     TEXT COLLATE NOCASE,
    example     TEXT COLLATE NOCASE,
    userExample TEXT COLLATE NOCASE,
    hotlist     INTEGER NOT NULL DEFAULT 0,
    pict        TEXT COLLATE NOCASE,
    wordnote    TEXT COLLATE NOCASE
);

CREATE INDEX WordsByTopic ON Words(topic);
CREATE INDEX WordsByName ON Words(name);
CREATE INDEX WordsByHotlist ON Words(hotlist);
CREATE INDEX TopicsByName ON Topics(topicName);

-- The learning record, beside the two tables above and never linked to them
-- by a constraint: a program that knows only Topics and Words still reads
-- and writes the notebook. ReviewState holds one memory state per word,
-- ReviewLog every rating given (never rewritten). The program adds both,
-- exactly so, to a notebook made before them the first time it opens it.
CREATE TABLE ReviewState ( wordnumber INTEGER PRIMARY KEY, phase INTEGER, step INTEGER, stability REAL, difficulty REAL, lastReview INTEGER, due INTEGER, reps INTEGER, lapses INTEGER);
CREATE INDEX ReviewStateByDue ON ReviewState(due);
CREATE INDEX ReviewStateByLapses ON ReviewState(lapses);
CREATE TABLE ReviewLog ( id INTEGER PRIMARY KEY AUTOINCREMENT, wordnumber INTEGER, game TEXT COLLATE NOCASE, rating INTEGER, reviewedAt INTEGER, phase INTEGER, step INTEGER, stability REAL, difficulty REAL, due INTEGER);
CREATE INDEX ReviewLogByWord ON ReviewLog(wordnumber);
CREATE INDEX ReviewLogByTime ON ReviewLog(reviewedAt);
