#include <QTest>
class TestLifecycle : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestLifecycle)
#include "TestLifecycle.moc"
