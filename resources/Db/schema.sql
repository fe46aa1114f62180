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
