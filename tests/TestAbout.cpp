#include <QTest>
class TestAbout : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestAbout)
#include "TestAbout.moc"
