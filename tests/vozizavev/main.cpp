/*
 * Runs the generator, round and game test classes one after another under one QApplication and
 * adds up their failure counts. The process exits with 1 if any test failed.
 */
#include "tests/vozizavev/GameTest.h"
#include "tests/vozizavev/GeneratorTest.h"
#include "tests/vozizavev/RoundTest.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        // Each test object lives in its own block, so it is destroyed before the next class runs.
        GeneratorTest generator;
        failures += QTest::qExec(&generator, argc, argv);
    }
    {
        RoundTest round;
        failures += QTest::qExec(&round, argc, argv);
    }
    {
        GameTest game;
        failures += QTest::qExec(&game, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
