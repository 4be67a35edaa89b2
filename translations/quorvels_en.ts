<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HelpText</name>
    <message numerus="yes">
        <source>%n line(s): %1</source>
        <translation>
            <numerusform>%n line: %1</numerusform>
            <numerusform>%n lines: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::StatisticsWindow</name>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Spins played: %n</source>
        <translation>
            <numerusform>Spins played: %n</numerusform>
            <numerusform>Spins played: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns won: %n</source>
        <translation>
            <numerusform>Bonus turns won: %n</numerusform>
            <numerusform>Bonus turns won: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Longest run without a line: %n spin(s)</source>
        <translation>
            <numerusform>Longest run without a line: %n spin</numerusform>
            <numerusform>Longest run without a line: %n spins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best spin: %n line(s)</source>
        <translation>
            <numerusform>Best spin: %n line</numerusform>
            <numerusform>Best spin: %n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::Wording</name>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>You won %n bonus turn</numerusform>
            <numerusform>You won %n bonus turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus turns left: %n</source>
        <translation>
            <numerusform>Bonus turns left: %n</numerusform>
            <numerusform>Bonus turns left: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bonus side: %n bonus turn(s) left.</source>
        <translation>
            <numerusform>Bonus side: %n bonus turn left.</numerusform>
            <numerusform>Bonus side: %n bonus turns left.</numerusform>
        </translation>
    </message>
</context>
</TS>
