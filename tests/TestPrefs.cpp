#include <QTest>
class TestPrefs : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestPrefs)
#include "TestPrefs.moc"
