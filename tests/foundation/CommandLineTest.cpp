/*
 * Checks how CommandLineParser sorts words into flags, options and orphans, what it prints about
 * input that it cannot use, and how it lays out its usage text. The tests get their parsers from
 * makeParser(), so they start from the same registrations and share no state. parses() runs once
 * for each row of parses_data() and feeds one parser three times, which also shows whether a parse
 * forgets what the one before it found.
 */
#include "foundation/CommandLineParser.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

namespace {

// The second registration of --no-server has no effect: printsUsage() finds it under the server
// options, described as "alone".
CommandLineParser makeParser()
{
    CommandLineParser parser;
    parser.setGroup(CommandLineParser::serverGroup());
    parser.registerFlag("--no-server", "alone");
    parser.registerFlag(CommandLineParser::Tag("--replace", "-r"), "replace");
    parser.registerOption("--port", "integer", "the port");
    parser.setGroup(CommandLineParser::applicationGroup());
    parser.registerFlag(CommandLineParser::Tag("--help", "-h"), "help");
    parser.registerFlag("--no-server", "registered twice");
    return parser;
}

} // namespace

class CommandLineTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void parses_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("understood");
        QTest::addColumn<QString>("warning");
        const auto row = [](const char* given, const char* understood, const char* warning = "") {
            QTest::newRow(given) << given << understood << warning;
        };
        row("-r a.png", "--replace a.png");
        row("a.png --replace b.png", "--replace b.png", "following orphans are discarded: \n  a.png");
        row("--port=1 a.png", "--port 1 a.png");
        row("--port 1 a.png", "--port 1 a.png");
        // The word after --port begins with a dash, so it is not taken as the value; it still
        // counts as a flag of its own.
        row("--port -r", "--replace", "expected argument of type integer after option --port");
        row("--port=", "", "expected argument of type integer after option --port");
        row("--a=b=c", "", "tag --a=b=c is ill-formed. It is ignored.");
        row("-x a.png", "a.png", "unrecognized option -x");
        row("- -r a.png", "a.png", "tag -r appears after option delimiter \"-\". It is ignored.");
        row("- --port 1 a.png", "a.png", "tag --port appears after option delimiter \"-\". It is ignored.");
        row("- -", "", "option delimiter \"-\" appears multiple times ");
        row("a=b=c.png", "a=b=c.png");
    }
    void parses()
    {
        QFETCH(QString, given);
        QFETCH(QString, understood);
        QFETCH(QString, warning);
        const CommandLineArguments arguments(("program " + given).split(' '));

        CommandLineParser parser = makeParser();
        // If parse() kept earlier results, -h, port 2 or old.png would turn up in the comparisons
        // below.
        parser.parse(CommandLineArguments({"earlier", "-h", "--port=2", "old.png"}));
        // With true as second argument the warnings are held back; the same arguments are then
        // parsed again with false to see them.
        QCOMPARE(outputOf([&] { parser.parse(arguments, true); }), "");
        QCOMPARE(outputOf([&] { parser.parse(arguments, false); }),
                 warning.isEmpty() ? "" : "CommandLineParser::parse - " + warning + "\n");
        QCOMPARE(parser.arguments().mid(1).join(' '), understood);
        QCOMPARE(parser.hasFlag("-r"), understood.contains("--replace"));
        QCOMPARE(parser.hasOption("--port"), understood.contains("--port"));
    }

    void keepsFileNamesWhole()
    {
        // The empty and the null entry are passed over. The last one does not begin with a dash,
        // so its = does not split it.
        const char* argv[] = {"program", "", nullptr, "énergie=200.png"};
        QCOMPARE(makeParser().parse(CommandLineArguments(4, argv)).orphans(), QStringList{"énergie=200.png"});
    }

    void printsUsage()
    {
        // The order is not that of registration: the server group was set first and is printed
        // last.
        QCOMPARE(outputOf([] { makeParser().usage(); }),
                 "\nApplication Options:\n"
                 "  -h, --help  help\n"
                 "\nServer Options:\n"
                 "  -r, --replace          replace\n"
                 "  --no-server            alone\n"
                 "  --port        integer  the port\n"
                 "\nSpecial tag \"-\" can be added to separate options from the last list of arguments\n"
                 " (e.g. list of files to be opened)\n");
    }
};

DRAVINOTE_TEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
