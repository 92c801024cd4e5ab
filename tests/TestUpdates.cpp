#include <QTest>
class TestUpdates : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestUpdates)
#include "TestUpdates.moc"
