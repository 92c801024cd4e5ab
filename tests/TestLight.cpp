#include <QTest>
class TestLight : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestLight)
#include "TestLight.moc"
