<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ui::Wording</name>
    <message numerus="yes">
        <source>You won %n bonus turn(s)</source>
        <translation>
            <numerusform>Sie haben %n Bonusrunde gewonnen</numerusform>
            <numerusform>Sie haben Bonusrunden gewonnen</numerusform>
        </translation>
    </message>
</context>
</TS>
