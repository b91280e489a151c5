<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>GlobalSettingsScreen</name>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
</context>
</TS>
