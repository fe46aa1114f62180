#pragma once

#include <QString>

// The topic list in mainProgram().topics, sorted by name, with word counts.
// Names are compared as the notebook compares text: without regard to case.

// readTopicList, then countWordsPerTopic when there are topics.
void loadTopics();
// Reloads topics and haveTopics; with no topics, topics keeps what it had.
bool readTopicList();
void countWordsPerTopic();
bool topicExists(const QString& name);
// Inserts a topic row with the name trimmed.
bool addTopic(const QString& name);
// Index of the first topic named exactly name; the last index when none is.
int findTopicIndex(const QString& name);
// Deletes topics[index] with every word of it in one transaction, then the
// words' picture files. False (reported) when nothing was deleted.
bool deleteTopic(int index);
// Deletes the row of topics[index] only.
bool deleteTopicRow(int index);
