#include <QtTest>
class ParserTests : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_GUILESS_MAIN(ParserTests)
#include "ParserTests.moc"
