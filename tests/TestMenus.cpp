#include <QTest>
class TestMenus : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(TestMenus)
#include "TestMenus.moc"
