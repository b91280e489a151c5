<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>AccountingPeriodBar</name>
    <message>
        <source>Set Accounting Period:</source>
        <translation>കണക്ക് കാലയളവ്:</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>ആരംഭ തീയതി</translation>
    </message>
    <message>
        <source>to</source>
        <translation>–</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>അവസാന തീയതി</translation>
    </message>
</context>
<context>
    <name>AddHeadDialog</name>
    <message>
        <source>Add Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Head Name</source>
        <translation>ഹെഡിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
</context>
<context>
    <name>AdvancedReportDialog</name>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ്</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>തയ്യാറാക്കുക</translation>
    </message>
</context>
<context>
    <name>AdvancedReportsScreen</name>
    <message>
        <source>Advanced Reports</source>
        <translation>വിപുലമായ റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Dues reports list only Account Heads whose Type is &quot;Personal&quot; (set in Data → Edit Account Heads).</source>
        <translation>കുടിശ്ശിക റിപ്പോർട്ടുകളിൽ തരം &quot;വ്യക്തിഗതം&quot; ആയ അക്കൗണ്ട് ഹെഡുകൾ മാത്രം (ഡാറ്റ → അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക എന്നതിൽ നിശ്ചയിക്കാം).</translation>
    </message>
    <message>
        <source>Back to Reports</source>
        <translation>റിപ്പോർട്ടുകളിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Generating PDF…</source>
        <translation>PDF തയ്യാറാക്കുന്നു…</translation>
    </message>
</context>
<context>
    <name>AdvancedReportsScreenState</name>
    <message>
        <source>No regions found.</source>
        <translation>പ്രദേശങ്ങളൊന്നും കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>No account heads of Type &quot;Personal&quot;. Set the Type in Data → Edit Account Heads.</source>
        <translation>&quot;വ്യക്തിഗതം&quot; തരത്തിലുള്ള അക്കൗണ്ട് ഹെഡുകളൊന്നുമില്ല. ഡാറ്റ → അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക എന്നതിൽ തരം നൽകുക.</translation>
    </message>
    <message>
        <source>At least two account heads of Type &quot;Personal&quot; are needed. Set the Type in Data → Edit Account Heads.</source>
        <translation>&quot;വ്യക്തിഗതം&quot; തരത്തിലുള്ള കുറഞ്ഞത് രണ്ട് അക്കൗണ്ട് ഹെഡുകൾ വേണം. ഡാറ്റ → അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക എന്നതിൽ തരം നൽകുക.</translation>
    </message>
    <message>
        <source>Members list</source>
        <translation>അംഗങ്ങളുടെ പട്ടിക</translation>
    </message>
    <message>
        <source>Dues report</source>
        <translation>കുടിശ്ശിക റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Comprehensive dues report</source>
        <translation>സമഗ്ര കുടിശ്ശിക റിപ്പോർട്ട്</translation>
    </message>
</context>
<context>
    <name>AppBarHeader</name>
    <message>
        <source>Back</source>
        <translation>പിന്നോട്ട്</translation>
    </message>
</context>
<context>
    <name>AppDatabase</name>
    <message>
        <source>No database location is known.</source>
        <translation>ഡാറ്റാബേസ് എവിടെയാണെന്ന് അറിയില്ല.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has schema version %2, but this program knows only versions up to %3; it was left unchanged. Use a newer version of Tandrel Plus.</source>
        <translation>&quot;%1&quot; ഫയലിന്റെ schema പതിപ്പ് %2 ആണ്, എന്നാൽ ഈ പ്രോഗ്രാമിന് %3 വരെയുള്ള പതിപ്പുകൾ മാത്രമേ അറിയൂ; ഫയലിൽ മാറ്റമൊന്നും വരുത്തിയിട്ടില്ല. Tandrel Plus-ന്റെ പുതിയ പതിപ്പ് ഉപയോഗിക്കുക.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database file; it was left unchanged.</source>
        <translation>&quot;%1&quot; ഒരു ഡാറ്റാബേസ് ഫയൽ അല്ല; ഫയലിൽ മാറ്റമൊന്നും വരുത്തിയിട്ടില്ല.</translation>
    </message>
</context>
<context>
    <name>BackupImport</name>
    <message>
        <source>nothing was merged</source>
        <translation>ഒന്നും ചേർത്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>ഒന്നും Restore ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Invalid backup file. Missing sheets: %1</source>
        <translation>ബാക്കപ്പ് ഫയൽ ശരിയല്ല. ഇല്ലാത്ത ഷീറ്റുകൾ: %1</translation>
    </message>
    <message>
        <source>The workbook has none of the sheets %1: it is not a backup; %2.</source>
        <translation>വർക്ക്ബുക്കിൽ %1 എന്നീ ഷീറ്റുകളിൽ ഒന്നുമില്ല: ഇതൊരു ബാക്കപ്പ് അല്ല; %2.</translation>
    </message>
    <message>
        <source>No sheet %1: no %2 were merged.</source>
        <translation>%1 ഷീറ്റ് ഇല്ല: %2 ഒന്നും ചേർത്തിട്ടില്ല.</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 വരി %2: %3</translation>
    </message>
</context>
<context>
    <name>BackupLayout</name>
    <message>
        <source>account heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ</translation>
    </message>
    <message>
        <source>regions</source>
        <translation>പ്രദേശങ്ങൾ</translation>
    </message>
    <message>
        <source>relationships</source>
        <translation>ബന്ധങ്ങൾ</translation>
    </message>
    <message>
        <source>donors</source>
        <translation>ദാതാക്കൾ</translation>
    </message>
    <message>
        <source>vouchers</source>
        <translation>വൗച്ചറുകൾ</translation>
    </message>
    <message>
        <source>receipt prints</source>
        <translation>രസീത് പ്രിന്റുകൾ</translation>
    </message>
    <message>
        <source>head natures</source>
        <translation>ഹെഡുകളുടെ സ്വഭാവങ്ങൾ</translation>
    </message>
    <message>
        <source>The sheet %1 has a header in row %2; the header belongs in row 1 only: the backup was changed; %3.</source>
        <translation>%1 ഷീറ്റിന്റെ %2-ാം വരിയിൽ തലക്കെട്ട് വരിയുണ്ട്; തലക്കെട്ട് ഒന്നാം വരിയിൽ മാത്രമാണ് വേണ്ടത്: ബാക്കപ്പിൽ മാറ്റം വരുത്തിയിരിക്കുന്നു; %3.</translation>
    </message>
    <message>
        <source>The sheet %1 has no header in row 1: the backup was changed; %2.</source>
        <translation>%1 ഷീറ്റിന്റെ ഒന്നാം വരിയിൽ തലക്കെട്ടില്ല: ബാക്കപ്പിൽ മാറ്റം വരുത്തിയിരിക്കുന്നു; %2.</translation>
    </message>
    <message>
        <source>%1: row 1 holds data (&quot;%2&quot; in column %3) where the header with &quot;%4&quot; belongs; %5.</source>
        <translation>%1: &quot;%4&quot; ഉള്ള തലക്കെട്ട് വരേണ്ട ഒന്നാം വരിയിൽ വിവരങ്ങളാണ് (%3 കോളത്തിൽ &quot;%2&quot;); %5.</translation>
    </message>
    <message>
        <source>%1: column %2 of the header reads &quot;%3&quot; where &quot;%4&quot; belongs (that column goes in %5); %6.</source>
        <translation>%1: തലക്കെട്ടിന്റെ %2 കോളത്തിൽ &quot;%4&quot; വരേണ്ടിടത്ത് &quot;%3&quot; ആണ് (ആ കോളം %5-ലാണ് വരേണ്ടത്); %6.</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>The sheet %1 has no column %2: the backup was changed; %3.</source>
        <translation>%1 ഷീറ്റിൽ %2 കോളം ഇല്ല: ബാക്കപ്പിൽ മാറ്റം വരുത്തിയിരിക്കുന്നു; %3.</translation>
    </message>
    <message>
        <source>The sheet %1 has no columns %2: the backup was changed; %3.</source>
        <translation>%1 ഷീറ്റിൽ %2 കോളങ്ങൾ ഇല്ല: ബാക്കപ്പിൽ മാറ്റം വരുത്തിയിരിക്കുന്നു; %3.</translation>
    </message>
</context>
<context>
    <name>BackupRows</name>
    <message>
        <source>region code</source>
        <translation>പ്രദേശ കോഡ്</translation>
    </message>
    <message>
        <source>relation code</source>
        <translation>ബന്ധ കോഡ്</translation>
    </message>
    <message>
        <source>donor code</source>
        <translation>ദാതാവിന്റെ കോഡ്</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>the empty %1</source>
        <translation>ശൂന്യമായ %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 already belongs to %2</source>
        <extracomment>%1: the code (&quot;donor code 7&quot;); %2: the name of the row that has it.</extracomment>
        <translation>%1 ഇതിനകം %2-ന്റേതാണ്</translation>
    </message>
</context>
<context>
    <name>BackupWorkbookWriter</name>
    <message>
        <source>The workbook could not be built: %1</source>
        <translation>വർക്ക്ബുക്ക് തയ്യാറാക്കാൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
    <message>
        <source>The workbook could not be created.</source>
        <translation>വർക്ക്ബുക്ക് ഉണ്ടാക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>The workbook could not be built: a sheet could not be added.</source>
        <translation>വർക്ക്ബുക്ക് തയ്യാറാക്കാൻ കഴിഞ്ഞില്ല: ഒരു ഷീറ്റ് ചേർക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
</context>
<context>
    <name>BalanceBar</name>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
</context>
<context>
    <name>BooksCheck</name>
    <message>
        <source>The books file is damaged (%1); restore a backup.</source>
        <translation>കണക്കുകളുടെ ഫയൽ കേടായിരിക്കുന്നു (%1); ഒരു ബാക്കപ്പ് Restore ചെയ്യുക.</translation>
    </message>
</context>
<context>
    <name>CellReaders</name>
    <message>
        <source>%1 must be a whole number below 10^15, not %2</source>
        <translation>%1 10^15-ൽ താഴെയുള്ള ഒരു പൂർണ്ണസംഖ്യ ആയിരിക്കണം, %2 അല്ല</translation>
    </message>
    <message>
        <source>the date &quot;%1&quot; is not a date as %2 or yyyy-MM-dd</source>
        <translation>&quot;%1&quot; എന്ന തീയതി %2 അല്ലെങ്കിൽ yyyy-MM-dd രീതിയിലുള്ള തീയതിയല്ല</translation>
    </message>
    <message>
        <source>the amount is empty</source>
        <translation>തുക ശൂന്യമാണ്</translation>
    </message>
    <message>
        <source>the amount &quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; എന്ന തുക ഒരു സംഖ്യയല്ല</translation>
    </message>
</context>
<context>
    <name>ChangePreview</name>
    <message>
        <source>Account Heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>പ്രദേശങ്ങൾ</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>ബന്ധങ്ങൾ</translation>
    </message>
    <message>
        <source>Donors</source>
        <translation>ദാതാക്കൾ</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>ഇടപാടുകൾ</translation>
    </message>
    <message>
        <source>Family Members</source>
        <translation>കുടുംബാംഗങ്ങൾ</translation>
    </message>
    <message>
        <source>%1 in the file</source>
        <translation>ഫയലിൽ %1</translation>
    </message>
    <message>
        <source>%1 in the books now</source>
        <translation>ഇപ്പോൾ കണക്കുകളിൽ %1</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ചേർക്കും</translation>
    </message>
    <message>
        <source>%1 replaced</source>
        <translation>%1 മാറ്റിവെക്കും</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <translation>%1 നീക്കം ചെയ്യും</translation>
    </message>
    <message>
        <source>%1: %2 — would be %3.</source>
        <translation>%1: %2 — ഫലം: %3.</translation>
    </message>
    <message>
        <source>Nothing in the books would change.</source>
        <translation>കണക്കുകളിൽ ഒന്നും മാറില്ല.</translation>
    </message>
    <message>
        <source>This accounting period (%1 – %2):</source>
        <translation>ഈ കണക്ക് കാലയളവ് (%1 – %2):</translation>
    </message>
    <message>
        <source>Now: income %1, expense %2, balance %3</source>
        <translation>ഇപ്പോൾ: വരവ് %1, ചെലവ് %2, ബാക്കി %3</translation>
    </message>
    <message>
        <source>After: income %1, expense %2, balance %3</source>
        <translation>ശേഷം: വരവ് %1, ചെലവ് %2, ബാക്കി %3</translation>
    </message>
    <message>
        <source>1 row of the file would not be read: %1</source>
        <translation>ഫയലിലെ ഒരു വരി വായിക്കില്ല: %1</translation>
    </message>
    <message>
        <source>%1 rows of the file would not be read; the first: %2</source>
        <translation>ഫയലിലെ %1 വരികൾ വായിക്കില്ല; ആദ്യത്തേത്: %2</translation>
    </message>
</context>
<context>
    <name>CloseYearDialog</name>
    <message>
        <source>Close the Year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>The remainder goes to</source>
        <translation>ബാക്കി ചേർക്കുന്നത്</translation>
    </message>
</context>
<context>
    <name>CloseYearState</name>
    <message>
        <source>Close the Year %1</source>
        <translation>%1 വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Closing balance: %1</source>
        <translation>അവസാന ബാക്കി: %1</translation>
    </message>
    <message>
        <source>An amount is not a number.</source>
        <translation>ഒരു തുക സംഖ്യയല്ല.</translation>
    </message>
    <message>
        <source>The amounts add up to the closing balance.</source>
        <translation>തുകകളുടെ ആകെ അവസാന ബാക്കിക്ക് തുല്യമാണ്.</translation>
    </message>
    <message>
        <source>Difference: %1 left over</source>
        <translation>വ്യത്യാസം: %1 ബാക്കിയുണ്ട്</translation>
    </message>
    <message>
        <source>Difference: %1 too much</source>
        <translation>വ്യത്യാസം: %1 കൂടുതലാണ്</translation>
    </message>
    <message>
        <source>Close the Year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Closing the year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>No safety copy of the books could be written, so the year was not closed:
%1</source>
        <translation>കണക്കുകളുടെ സേഫ്റ്റി കോപ്പി എഴുതാൻ കഴിഞ്ഞില്ല, അതിനാൽ വർഷം ക്ലോസ് ചെയ്തിട്ടില്ല:
%1</translation>
    </message>
    <message>
        <source>The Year Was Not Closed</source>
        <translation>വർഷം ക്ലോസ് ചെയ്തില്ല</translation>
    </message>
    <message>
        <source>The year %1 is closed: %2 brought forward in 1 voucher dated %3.

The accounting period is now %4 to %5.</source>
        <translation>%1 വർഷം ക്ലോസ് ചെയ്തു: %2, %3 തീയതിയിലുള്ള ഒരു വൗച്ചറിൽ മുന്നോട്ട് കൊണ്ടുവന്നു.

കണക്ക് കാലയളവ് ഇപ്പോൾ %4 മുതൽ %5 വരെയാണ്.</translation>
    </message>
    <message numerus="yes">
        <source>The year %1 is closed: %2 brought forward in %n vouchers dated %3.

The accounting period is now %4 to %5.</source>
        <translation>
            <numerusform>%1 വർഷം ക്ലോസ് ചെയ്തു: %2, %3 തീയതിയിലുള്ള %n വൗച്ചറിൽ മുന്നോട്ട് കൊണ്ടുവന്നു.

കണക്ക് കാലയളവ് ഇപ്പോൾ %4 മുതൽ %5 വരെയാണ്.</numerusform>
            <numerusform>%1 വർഷം ക്ലോസ് ചെയ്തു: %2, %3 തീയതിയിലുള്ള %n വൗച്ചറുകളിൽ മുന്നോട്ട് കൊണ്ടുവന്നു.

കണക്ക് കാലയളവ് ഇപ്പോൾ %4 മുതൽ %5 വരെയാണ്.</numerusform>
        </translation>
    </message>
    <message>
        <source>closing of the year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യൽ</translation>
    </message>
    <message>
        <source>Year Closed</source>
        <translation>വർഷം ക്ലോസ് ചെയ്തു</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>DataManagementScreen</name>
    <message>
        <source>Data Edit / View</source>
        <translation>ഡാറ്റ എഡിറ്റ് / കാണുക</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ഹോമിലേക്ക് മടങ്ങുക</translation>
    </message>
</context>
<context>
    <name>DataManagementScreenState</name>
    <message>
        <source>Edit Region</source>
        <translation>പ്രദേശം തിരുത്തുക</translation>
    </message>
    <message>
        <source>Edit Account Heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>View / Delete Income &amp; Expense</source>
        <translation>വരവും ചെലവും കാണുക / ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit Donor Records</source>
        <translation>ദാതാക്കളുടെ രേഖകൾ തിരുത്തുക</translation>
    </message>
</context>
<context>
    <name>DatabaseBanner</name>
    <message>
        <source>ACTUAL DATABASE — Your Real Data</source>
        <translation>ACTUAL ഡാറ്റാബേസ് — നിങ്ങളുടെ യഥാർത്ഥ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>SAMPLE DATABASE — Demo Data</source>
        <translation>SAMPLE ഡാറ്റാബേസ് — പ്രദർശന വിവരങ്ങൾ</translation>
    </message>
</context>
<context>
    <name>DatabaseCopy</name>
    <message>
        <source>Could not copy the books to &quot;%1&quot;: %2</source>
        <translation>കണക്കുകൾ &quot;%1&quot;-ലേക്ക് പകർത്താൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>The books file cannot be read.</source>
        <translation>കണക്കുകളുടെ ഫയൽ വായിക്കാൻ കഴിയുന്നില്ല.</translation>
    </message>
    <message>
        <source>The books file cannot be read: %1</source>
        <translation>കണക്കുകളുടെ ഫയൽ വായിക്കാൻ കഴിയുന്നില്ല: %1</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ഡിസ്ക് നിറഞ്ഞിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>the books file cannot be read</source>
        <translation>കണക്കുകളുടെ ഫയൽ വായിക്കാൻ കഴിയുന്നില്ല</translation>
    </message>
    <message>
        <source>the copy did not reach the disk</source>
        <translation>കോപ്പി ഡിസ്കിൽ എത്തിയില്ല</translation>
    </message>
    <message>
        <source>Another program is changing the books; nothing was changed. Try again once it has finished.</source>
        <translation>മറ്റൊരു പ്രോഗ്രാം കണക്കുകളിൽ മാറ്റം വരുത്തുകയാണ്; ഒന്നും മാറ്റിയിട്ടില്ല. അത് കഴിഞ്ഞ ശേഷം വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
    <message>
        <source>Could not put back &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; തിരികെ വെക്കാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>the file exists already</source>
        <translation>ഫയൽ ഇതിനകം നിലവിലുണ്ട്</translation>
    </message>
    <message>
        <source>the books are inside a transaction</source>
        <translation>കണക്കുകളിൽ ഒരു മാറ്റം നടന്നുകൊണ്ടിരിക്കുകയാണ്</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; എഴുതാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: the folder did not reach the disk.</source>
        <translation>&quot;%1&quot; എഴുതാൻ കഴിഞ്ഞില്ല: ഫോൾഡർ ഡിസ്കിൽ എത്തിയില്ല.</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>January</source>
        <translation>ജനുവരി</translation>
    </message>
    <message>
        <source>February</source>
        <translation>ഫെബ്രുവരി</translation>
    </message>
    <message>
        <source>March</source>
        <translation>മാർച്ച്</translation>
    </message>
    <message>
        <source>April</source>
        <translation>ഏപ്രിൽ</translation>
    </message>
    <message>
        <source>May</source>
        <translation>മേയ്</translation>
    </message>
    <message>
        <source>June</source>
        <translation>ജൂൺ</translation>
    </message>
    <message>
        <source>July</source>
        <translation>ജൂലൈ</translation>
    </message>
    <message>
        <source>August</source>
        <translation>ഓഗസ്റ്റ്</translation>
    </message>
    <message>
        <source>September</source>
        <translation>സെപ്റ്റംബർ</translation>
    </message>
    <message>
        <source>October</source>
        <translation>ഒക്ടോബർ</translation>
    </message>
    <message>
        <source>November</source>
        <translation>നവംബർ</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ഡിസംബർ</translation>
    </message>
    <message>
        <source>Select date</source>
        <translation>തീയതി തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ഞാ</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>തി</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ചൊ</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ബു</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>വ്യാ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>വെ</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ശ</translation>
    </message>
</context>
<context>
    <name>DbModeBar</name>
    <message>
        <source>ACTUAL DATABASE — Your Real Data  (tap to switch)</source>
        <translation>ACTUAL ഡാറ്റാബേസ് — നിങ്ങളുടെ യഥാർത്ഥ വിവരങ്ങൾ  (മാറ്റാൻ ടാപ്പ് ചെയ്യുക)</translation>
    </message>
    <message>
        <source>SAMPLE DATABASE — Demo Data  (tap to switch)</source>
        <translation>SAMPLE ഡാറ്റാബേസ് — പ്രദർശന വിവരങ്ങൾ  (മാറ്റാൻ ടാപ്പ് ചെയ്യുക)</translation>
    </message>
</context>
<context>
    <name>DialogActions</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>DonorSearchDialog</name>
    <message>
        <source>Search Donor</source>
        <translation>ദാതാവിനെ തിരയുക</translation>
    </message>
    <message>
        <source>Search by name or code…</source>
        <translation>പേരോ കോഡോ കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>EncodedBackup</name>
    <message>
        <source>No temporary folder is available for building the workbook.</source>
        <translation>വർക്ക്ബുക്ക് തയ്യാറാക്കാൻ താൽക്കാലിക ഫോൾഡർ ലഭ്യമല്ല.</translation>
    </message>
</context>
<context>
    <name>EntryForm</name>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Type a date, or + / − for the next or previous day</source>
        <translation>തീയതി ടൈപ്പ് ചെയ്യുക, അല്ലെങ്കിൽ + / − അടുത്തതോ മുമ്പത്തേതോ ആയ ദിവസം</translation>
    </message>
    <message>
        <source>Receipt / Voucher No</source>
        <translation>രസീത് / വൗച്ചർ നമ്പർ</translation>
    </message>
    <message>
        <source>Voucher No</source>
        <translation>വൗച്ചർ നമ്പർ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Donor Code</source>
        <translation>ദാതാവിന്റെ കോഡ്</translation>
    </message>
    <message>
        <source>Code (if applicable)</source>
        <translation>ഉണ്ടെങ്കിൽ</translation>
    </message>
    <message>
        <source>F2: search donors</source>
        <translation>F2: ദാതാക്കളെ തിരയുക</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Remarks (optional)</source>
        <translation>കുറിപ്പുകൾ (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Pre-Digitization Ref</source>
        <translation>പഴയ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Manual Ledger Reference</source>
        <translation>പഴയ ലെഡ്ജർ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Add Head</source>
        <translation>ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add Head (Ctrl+H)</source>
        <translation>ഹെഡ് ചേർക്കുക (Ctrl+H)</translation>
    </message>
    <message>
        <source>Search Donor</source>
        <translation>ദാതാവിനെ തിരയുക</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message>
        <source>Search Donor (F2)</source>
        <translation>ദാതാവിനെ തിരയുക (F2)</translation>
    </message>
    <message>
        <source>Add Donor</source>
        <translation>ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>സേവ് ചെയ്യുക (Ctrl+S)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>മായ്ക്കുക</translation>
    </message>
</context>
<context>
    <name>EntryFormState</name>
    <message>
        <source>No account head matches &quot;%1&quot;. Ctrl+H adds it.</source>
        <translation>&quot;%1&quot; എന്നതിന് യോജിക്കുന്ന അക്കൗണ്ട് ഹെഡ് ഇല്ല. Ctrl+H അത് ചേർക്കും.</translation>
    </message>
    <message>
        <source>Choosing the date</source>
        <translation>തീയതി തിരഞ്ഞെടുക്കുന്നത്</translation>
    </message>
    <message>
        <source>Donor search</source>
        <translation>ദാതാവിനെ തിരയുന്നത്</translation>
    </message>
    <message>
        <source>Saving the voucher</source>
        <translation>വൗച്ചർ സേവ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>No voucher saved yet to repeat.</source>
        <translation>ആവർത്തിക്കാൻ സേവ് ചെയ്ത വൗച്ചർ ഇതുവരെ ഇല്ല.</translation>
    </message>
    <message>
        <source>Discarding the entry</source>
        <translation>എൻട്രി ഒഴിവാക്കുന്നത്</translation>
    </message>
    <message>
        <source>Donor code must be a number.</source>
        <translation>ദാതാവിന്റെ കോഡ് ഒരു സംഖ്യ ആയിരിക്കണം.</translation>
    </message>
    <message>
        <source>Donor code not found.</source>
        <translation>ദാതാവിന്റെ കോഡ് കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>Please select an Account Head.</source>
        <translation>ദയവായി ഒരു അക്കൗണ്ട് ഹെഡ് തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Please enter an amount.</source>
        <translation>ദയവായി തുക നൽകുക.</translation>
    </message>
    <message>
        <source>Enter a valid amount.</source>
        <translation>ശരിയായ തുക നൽകുക.</translation>
    </message>
    <message>
        <source>Please enter a Voucher / Receipt No.</source>
        <translation>ദയവായി വൗച്ചർ / രസീത് നമ്പർ നൽകുക.</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>സേവ് ചെയ്തു.</translation>
    </message>
    <message>
        <source>%1 The list could not be refreshed: %2</source>
        <extracomment>%1: &quot;Saved.&quot; or what the save said about the donor; %2: why the list was not read again.</extracomment>
        <translation>%1 പട്ടിക പുതുക്കാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>Transaction saved without a donor: donor code %1 not found.</source>
        <translation>ദാതാവില്ലാതെ ഇടപാട് സേവ് ചെയ്തു: ദാതാവിന്റെ കോഡ് %1 കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>Transaction saved without a donor: donor code %1 is not a number.</source>
        <translation>ദാതാവില്ലാതെ ഇടപാട് സേവ് ചെയ്തു: ദാതാവിന്റെ കോഡ് %1 ഒരു സംഖ്യയല്ല.</translation>
    </message>
    <message>
        <source>Date Outside Accounting Period</source>
        <translation>തീയതി കണക്ക് കാലയളവിന് പുറത്താണ്</translation>
    </message>
    <message>
        <source>The transaction date %1 is outside the current accounting period
(%2 — %3).

Do you want to save it anyway?</source>
        <translation>ഇടപാടിന്റെ തീയതി %1 നിലവിലെ കണക്ക് കാലയളവിന് പുറത്താണ്
(%2 — %3).

എന്നിട്ടും സേവ് ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>എന്നിട്ടും സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Change Date</source>
        <translation>തീയതി മാറ്റുക</translation>
    </message>
    <message>
        <source>Transaction saved successfully.</source>
        <translation>ഇടപാട് വിജയകരമായി സേവ് ചെയ്തു.</translation>
    </message>
</context>
<context>
    <name>ExactNumbers</name>
    <message>
        <source>The workbook could not be built: %1 (%2).</source>
        <translation>വർക്ക്ബുക്ക് തയ്യാറാക്കാൻ കഴിഞ്ഞില്ല: %1 (%2).</translation>
    </message>
</context>
<context>
    <name>ExcelService</name>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel വർക്ക്ബുക്ക് (*.xlsx)</translation>
    </message>
    <message>
        <source>Save Backup File</source>
        <translation>ബാക്കപ്പ് ഫയൽ സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Select Backup / Migration File</source>
        <translation>ബാക്കപ്പ് / Migration ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select Backup File</source>
        <translation>ബാക്കപ്പ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Select Backup File to Restore</source>
        <translation>Restore ചെയ്യാനുള്ള ബാക്കപ്പ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
</context>
<context>
    <name>FileChooserDialog</name>
    <message>
        <source>Save</source>
        <translation>സേവ്</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>തുറക്കുക</translation>
    </message>
    <message>
        <source>no file dialog is available on this system.</source>
        <translation>ഈ സിസ്റ്റത്തിൽ ഫയൽ ഡയലോഗ് ലഭ്യമല്ല.</translation>
    </message>
    <message>
        <source>no file dialog is available on this system (the Qt.labs.folderlistmodel QML module is not installed).</source>
        <translation>ഈ സിസ്റ്റത്തിൽ ഫയൽ ഡയലോഗ് ലഭ്യമല്ല (Qt.labs.folderlistmodel QML ഘടകം ഇൻസ്റ്റാൾ ചെയ്തിട്ടില്ല).</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>ഫയലിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ഫിൽട്ടർ</translation>
    </message>
</context>
<context>
    <name>FormDialog</name>
    <message>
        <source>Save</source>
        <translation>സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsNotifier</name>
    <message>
        <source>The preferences store cannot be read.</source>
        <translation>ക്രമീകരണങ്ങൾ സൂക്ഷിച്ചിരിക്കുന്നത് വായിക്കാൻ കഴിയുന്നില്ല.</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsScreen</name>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message>
        <source>Regional Formatting / Global Settings</source>
        <translation>പ്രാദേശിക ഫോർമാറ്റിംഗ് / പൊതു ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Regional Formatting</source>
        <translation>പ്രാദേശിക ഫോർമാറ്റിംഗ്</translation>
    </message>
    <message>
        <source>Organization Title</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Enter Organization Name</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര് നൽകുക</translation>
    </message>
    <message>
        <source>Receipts and Giving Statements</source>
        <translation>രസീതുകളും സംഭാവന സ്റ്റേറ്റ്മെന്റുകളും</translation>
    </message>
    <message>
        <source>Address line (optional)</source>
        <translation>വിലാസ വരി (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Street, town, postcode</source>
        <translation>തെരുവ്, സ്ഥലം, പിൻകോഡ്</translation>
    </message>
    <message>
        <source>Registration line (optional)</source>
        <translation>രജിസ്ട്രേഷൻ വരി (ഐച്ഛികം)</translation>
    </message>
    <message>
        <source>Reg. No. …</source>
        <translation>രജി. നമ്പർ …</translation>
    </message>
    <message>
        <source>Signature label</source>
        <translation>ഒപ്പിന്റെ ലേബൽ</translation>
    </message>
    <message>
        <source>Treasurer</source>
        <translation>ഖജാൻജി</translation>
    </message>
    <message>
        <source>Thank-you line</source>
        <translation>നന്ദി വരി</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>തീയതി രീതി</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>കറൻസി ചിഹ്നം</translation>
    </message>
    <message>
        <source>Enter custom symbol (e.g. QR)</source>
        <translation>ചിഹ്നം നൽകുക (ഉദാ: QR)</translation>
    </message>
    <message>
        <source>Thousands Separator</source>
        <translation>ആയിരങ്ങളുടെ വേർതിരിവ്</translation>
    </message>
    <message>
        <source>Date Preview</source>
        <translation>തീയതി പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Amount Preview</source>
        <translation>തുക പ്രിവ്യൂ</translation>
    </message>
    <message>
        <source>Safety Copies</source>
        <translation>സേഫ്റ്റി കോപ്പികൾ</translation>
    </message>
    <message>
        <source>Daily backup: on</source>
        <translation>ദിവസേനയുള്ള ബാക്കപ്പ്: ഓൺ</translation>
    </message>
    <message>
        <source>Daily backup: off</source>
        <translation>ദിവസേനയുള്ള ബാക്കപ്പ്: ഓഫ്</translation>
    </message>
    <message>
        <source>A copy of the actual books each day, the last 30 kept, in %1</source>
        <translation>Actual കണക്കുകളുടെ ഒരു കോപ്പി ദിവസവും, അവസാനത്തെ 30 എണ്ണം സൂക്ഷിക്കും, ഇവിടെ: %1</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message>
        <source>SAVE SETTINGS</source>
        <translation>ക്രമീകരണങ്ങൾ സേവ് ചെയ്യുക</translation>
    </message>
</context>
<context>
    <name>GlobalSettingsScreenState</name>
    <message>
        <source>₹  Indian Rupee</source>
        <translation>₹  ഇന്ത്യൻ രൂപ</translation>
    </message>
    <message>
        <source>$  US Dollar</source>
        <translation>$  യുഎസ് ഡോളർ</translation>
    </message>
    <message>
        <source>€  Euro</source>
        <translation>€  യൂറോ</translation>
    </message>
    <message>
        <source>£  British Pound</source>
        <translation>£  ബ്രിട്ടീഷ് പൗണ്ട്</translation>
    </message>
    <message>
        <source>¥  Japanese Yen</source>
        <translation>¥  ജാപ്പനീസ് യെൻ</translation>
    </message>
    <message>
        <source>¥  Chinese Yuan</source>
        <translation>¥  ചൈനീസ് യുവാൻ</translation>
    </message>
    <message>
        <source>₩  Korean Won</source>
        <translation>₩  കൊറിയൻ വോൺ</translation>
    </message>
    <message>
        <source>₦  Nigerian Naira</source>
        <translation>₦  നൈജീരിയൻ നൈറ</translation>
    </message>
    <message>
        <source>৳  Bangladeshi Taka</source>
        <translation>৳  ബംഗ്ലാദേശി ടാക്ക</translation>
    </message>
    <message>
        <source>₱  Philippine Peso</source>
        <translation>₱  ഫിലിപ്പീൻ പെസോ</translation>
    </message>
    <message>
        <source>฿  Thai Baht</source>
        <translation>฿  തായ് ബാത്ത്</translation>
    </message>
    <message>
        <source>₫  Vietnamese Dong</source>
        <translation>₫  വിയറ്റ്നാമീസ് ഡോങ്</translation>
    </message>
    <message>
        <source>kr  Swedish/Norwegian Krona</source>
        <translation>kr  സ്വീഡിഷ്/നോർവീജിയൻ ക്രോണ</translation>
    </message>
    <message>
        <source>Fr  Swiss Franc</source>
        <translation>Fr  സ്വിസ് ഫ്രാങ്ക്</translation>
    </message>
    <message>
        <source>AED  UAE Dirham</source>
        <translation>AED  യുഎഇ ദിർഹം</translation>
    </message>
    <message>
        <source>RM  Malaysian Ringgit</source>
        <translation>RM  മലേഷ്യൻ റിംഗിറ്റ്</translation>
    </message>
    <message>
        <source>S$  Singapore Dollar</source>
        <translation>S$  സിംഗപ്പൂർ ഡോളർ</translation>
    </message>
    <message>
        <source>A$  Australian Dollar</source>
        <translation>A$  ഓസ്ട്രേലിയൻ ഡോളർ</translation>
    </message>
    <message>
        <source>C$  Canadian Dollar</source>
        <translation>C$  കനേഡിയൻ ഡോളർ</translation>
    </message>
    <message>
        <source>R  South African Rand</source>
        <translation>R  ദക്ഷിണാഫ്രിക്കൻ റാൻഡ്</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>മറ്റൊന്ന്…</translation>
    </message>
    <message>
        <source>1,00,00,000  (Indian)</source>
        <translation>1,00,00,000  (ഇന്ത്യൻ)</translation>
    </message>
    <message>
        <source>10,000,000  (International)</source>
        <translation>10,000,000  (അന്താരാഷ്ട്ര)</translation>
    </message>
    <message>
        <source>Organization name is required.</source>
        <translation>സ്ഥാപനത്തിന്റെ പേര് നിർബന്ധമാണ്.</translation>
    </message>
    <message>
        <source>Please enter a currency symbol.</source>
        <translation>ദയവായി ഒരു കറൻസി ചിഹ്നം നൽകുക.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>പിശക്: %1</translation>
    </message>
    <message>
        <source>Settings saved successfully.</source>
        <translation>ക്രമീകരണങ്ങൾ വിജയകരമായി സേവ് ചെയ്തു.</translation>
    </message>
    <message>
        <source>Could not open the folder %1.</source>
        <translation>%1 ഫോൾഡർ തുറക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
</context>
<context>
    <name>HeadListModel</name>
    <message>
        <source>Parent: %1</source>
        <translation>പേരന്റ്: %1</translation>
    </message>
    <message>
        <source>seq: %1</source>
        <translation>ക്രമം: %1</translation>
    </message>
</context>
<context>
    <name>HeadTypeAhead</name>
    <message>
        <source>Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ്</translation>
    </message>
    <message>
        <source>Type to find a head</source>
        <translation>ഹെഡ് തിരയുക…</translation>
    </message>
    <message>
        <source>Type part of the name, ↓ for all heads, Ctrl+H to add one</source>
        <translation>പേരിന്റെ ഒരു ഭാഗം ടൈപ്പ് ചെയ്യുക, ↓ എല്ലാ ഹെഡുകളും, Ctrl+H പുതിയത് ചേർക്കാൻ</translation>
    </message>
    <message>
        <source>No head matches. Ctrl+H adds “%1”.</source>
        <translation>ഒരു ഹെഡും ചേരുന്നില്ല. Ctrl+H “%1” ചേർക്കുന്നു.</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>മലയാളം</translation>
    </message>
</context>
<context>
    <name>HomeRowsModel</name>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Home</source>
        <translation>ഹോം</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>ഡാറ്റ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Global Settings</source>
        <translation>പൊതു ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>%1 (Alt+%2)</source>
        <translation>%1 (Alt+%2)</translation>
    </message>
    <message>
        <source>Help (F1, Alt+6)</source>
        <translation>സഹായം (F1, Alt+6)</translation>
    </message>
</context>
<context>
    <name>HomeScreenState</name>
    <message>
        <source>Reload</source>
        <translation>വീണ്ടും ലോഡ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Switching the database</source>
        <translation>ഡാറ്റാബേസ് മാറ്റുന്നത്</translation>
    </message>
    <message>
        <source>Changing the period</source>
        <translation>കാലയളവ് മാറ്റുന്നത്</translation>
    </message>
    <message>
        <source>Adding the head</source>
        <translation>ഹെഡ് ചേർക്കുന്നത്</translation>
    </message>
    <message>
        <source>Switch to Actual Database?</source>
        <translation>Actual ഡാറ്റാബേസിലേക്ക് മാറണോ?</translation>
    </message>
    <message>
        <source>You will now work with your real, saved data. Any entries and reports will use your actual database.</source>
        <translation>ഇനി നിങ്ങൾ സേവ് ചെയ്ത യഥാർത്ഥ വിവരങ്ങളിലാണ് പ്രവർത്തിക്കുക. എല്ലാ എൻട്രികളും റിപ്പോർട്ടുകളും നിങ്ങളുടെ Actual ഡാറ്റാബേസ് ഉപയോഗിക്കും.</translation>
    </message>
    <message>
        <source>Switch to Sample Database?</source>
        <translation>Sample ഡാറ്റാബേസിലേക്ക് മാറണോ?</translation>
    </message>
    <message>
        <source>You will switch to fictitious demo data. Changes in Sample Mode are NOT saved and reset on next launch.</source>
        <translation>നിങ്ങൾ സാങ്കൽപ്പിക പ്രദർശന വിവരങ്ങളിലേക്ക് മാറും. Sample Mode-ലെ മാറ്റങ്ങൾ സേവ് ചെയ്യപ്പെടുന്നില്ല; അടുത്ത തവണ തുറക്കുമ്പോൾ പഴയപടിയാകും.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>മാറുക</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>1 record imported</source>
        <translation>ഒരു രേഖ Import ചെയ്തു</translation>
    </message>
    <message numerus="yes">
        <source>%n records imported</source>
        <translation>
            <numerusform>%n രേഖ Import ചെയ്തു</numerusform>
            <numerusform>%n രേഖകൾ Import ചെയ്തു</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ഒഴിവാക്കി</translation>
    </message>
    <message>
        <source>, 1 error</source>
        <translation>, ഒരു പിശക്</translation>
    </message>
    <message numerus="yes">
        <source>, %n errors</source>
        <translation>
            <numerusform>, %n പിശക്</numerusform>
            <numerusform>, %n പിശകുകൾ</numerusform>
        </translation>
    </message>
    <message>
        <source>Marked as Personal: %1</source>
        <translation>വ്യക്തിഗതം എന്ന് അടയാളപ്പെടുത്തിയവ: %1</translation>
    </message>
</context>
<context>
    <name>Interaction</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>ManageAccountHeadsScreen</name>
    <message>
        <source>Edit Account Heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Search by name, parent, type or category…</source>
        <translation>പേര്, പേരന്റ്, തരം, വിഭാഗം കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>പുതിയത് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Add Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Edit Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് തിരുത്തുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Account Head Name *</source>
        <translation>അക്കൗണ്ട് ഹെഡിന്റെ പേര് *</translation>
    </message>
    <message>
        <source>Parent Head (blank = same as Account Head)</source>
        <translation>പേരന്റ് ഹെഡ് (ഒഴിച്ചിട്ടാൽ = അക്കൗണ്ട് ഹെഡ് തന്നെ)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>വിഭാഗം</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Nature (for the auditor&apos;s statements)</source>
        <translation>സ്വഭാവം (ഓഡിറ്ററുടെ സ്റ്റേറ്റ്മെന്റുകൾക്ക്)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>General</source>
        <translation>പൊതുവായത്</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>വ്യക്തിഗതം</translation>
    </message>
    <message>
        <source>Display Sequence (0 = default)</source>
        <translation>ക്രമനമ്പർ (0 = സാധാരണ ക്രമം)</translation>
    </message>
    <message>
        <source>INCOME</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>EXPENSE</source>
        <translation>ചെലവ്</translation>
    </message>
</context>
<context>
    <name>ManageAccountHeadsScreenState</name>
    <message>
        <source>1 head total</source>
        <translation>ആകെ ഒരു ഹെഡ്</translation>
    </message>
    <message numerus="yes">
        <source>%n heads total</source>
        <translation>
            <numerusform>ആകെ %n ഹെഡ്</numerusform>
            <numerusform>ആകെ %n ഹെഡുകൾ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 head found</source>
        <translation>ഒരു ഹെഡ് കണ്ടെത്തി</translation>
    </message>
    <message numerus="yes">
        <source>%n heads found</source>
        <translation>
            <numerusform>%n ഹെഡ് കണ്ടെത്തി</numerusform>
            <numerusform>%n ഹെഡുകൾ കണ്ടെത്തി</numerusform>
        </translation>
    </message>
    <message>
        <source>No account heads yet.</source>
        <translation>ഇതുവരെ അക്കൗണ്ട് ഹെഡുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>No account heads match your search.</source>
        <translation>തിരച്ചിലിന് യോജിക്കുന്ന അക്കൗണ്ട് ഹെഡുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Loading account heads</source>
        <translation>അക്കൗണ്ട് ഹെഡുകൾ ലോഡ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Saving the account head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് സേവ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Deleting the account head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ഡിലീറ്റ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?

This will fail if transactions exist for this head.</source>
        <translation>&quot;%1&quot; ഡിലീറ്റ് ചെയ്യണോ?

ഈ ഹെഡിൽ ഇടപാടുകളുണ്ടെങ്കിൽ ഇത് നടക്കില്ല.</translation>
    </message>
    <message>
        <source>Delete Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cannot delete — transactions exist for this head.</source>
        <translation>ഡിലീറ്റ് ചെയ്യാൻ കഴിയില്ല — ഈ ഹെഡിൽ ഇടപാടുകളുണ്ട്.</translation>
    </message>
    <message>
        <source>Account head deleted.</source>
        <translation>അക്കൗണ്ട് ഹെഡ് ഡിലീറ്റ് ചെയ്തു.</translation>
    </message>
</context>
<context>
    <name>ManageDonorsScreen</name>
    <message>
        <source>Edit Donor Records</source>
        <translation>ദാതാക്കളുടെ രേഖകൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add Donor</source>
        <translation>ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Search by name, family name or code…</source>
        <translation>പേര്, കുടുംബപ്പേര്, കോഡ് കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>പുതിയത് ചേർക്കുക</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>കോഡ്</translation>
    </message>
    <message>
        <source>Donor Name</source>
        <translation>ദാതാവിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>നടപടി</translation>
    </message>
    <message>
        <source>Family Name</source>
        <translation>കുടുംബപ്പേര്</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ഫോൺ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Edit Donor</source>
        <translation>ദാതാവിനെ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add New Donor</source>
        <translation>പുതിയ ദാതാവിനെ ചേർക്കുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Donor Code *</source>
        <translation>കോഡ് *</translation>
    </message>
    <message>
        <source>Donor Full Name *</source>
        <translation>ദാതാവിന്റെ മുഴുവൻ പേര് *</translation>
    </message>
    <message>
        <source>Family Name / House Name</source>
        <translation>കുടുംബപ്പേര് / വീട്ടുപേര്</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>ഫോൺ നമ്പർ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>ഇ-മെയിൽ</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>വിലാസം</translation>
    </message>
</context>
<context>
    <name>ManageDonorsScreenState</name>
    <message>
        <source>1 donor total</source>
        <translation>ആകെ ഒരു ദാതാവ്</translation>
    </message>
    <message numerus="yes">
        <source>%n donors total</source>
        <translation>
            <numerusform>ആകെ %n ദാതാവ്</numerusform>
            <numerusform>ആകെ %n ദാതാക്കൾ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 donor found</source>
        <translation>ഒരു ദാതാവിനെ കണ്ടെത്തി</translation>
    </message>
    <message numerus="yes">
        <source>%n donors found</source>
        <translation>
            <numerusform>%n ദാതാവിനെ കണ്ടെത്തി</numerusform>
            <numerusform>%n ദാതാക്കളെ കണ്ടെത്തി</numerusform>
        </translation>
    </message>
    <message>
        <source>No donors yet. Tap &quot;Add Donor&quot; to create one.</source>
        <translation>ഇതുവരെ ദാതാക്കളൊന്നുമില്ല. ഒരാളെ ചേർക്കാൻ &quot;ദാതാവിനെ ചേർക്കുക&quot; ടാപ്പ് ചെയ്യുക.</translation>
    </message>
    <message>
        <source>No donors match your search.</source>
        <translation>തിരച്ചിലിന് യോജിക്കുന്ന ദാതാക്കളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Loading donors</source>
        <translation>ദാതാക്കളെ ലോഡ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Opening the donor form</source>
        <translation>ദാതാവിന്റെ ഫോം തുറക്കുന്നത്</translation>
    </message>
    <message>
        <source>-- None --</source>
        <translation>-- ഒന്നുമില്ല --</translation>
    </message>
    <message>
        <source>Saving the donor</source>
        <translation>ദാതാവിനെ സേവ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Donor Code (number) and Name are required.</source>
        <translation>ദാതാവിന്റെ കോഡും (സംഖ്യ) പേരും നിർബന്ധമാണ്.</translation>
    </message>
    <message>
        <source>Donor Code %1 already exists.</source>
        <translation>ദാതാവിന്റെ കോഡ് %1 ഇതിനകം നിലവിലുണ്ട്.</translation>
    </message>
    <message>
        <source>Deleting the donor</source>
        <translation>ദാതാവിനെ ഡിലീറ്റ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Delete Donor</source>
        <translation>ദാതാവിനെ ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete &quot;%1 (%2)&quot;?

This cannot be undone.</source>
        <translation>&quot;%1 (%2)&quot; ഡിലീറ്റ് ചെയ്യണോ?

ഇത് പിന്നീട് തിരുത്താനാവില്ല.</translation>
    </message>
    <message>
        <source>Donor deleted.</source>
        <translation>ദാതാവിനെ ഡിലീറ്റ് ചെയ്തു.</translation>
    </message>
</context>
<context>
    <name>ManageRegionsScreen</name>
    <message>
        <source>Edit Regions</source>
        <translation>പ്രദേശങ്ങൾ തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>ചേർക്കുക</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>കോഡ്</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>പ്രദേശത്തിന്റെ പേര്</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>നടപടി</translation>
    </message>
    <message>
        <source>Edit Region</source>
        <translation>പ്രദേശം തിരുത്തുക</translation>
    </message>
    <message>
        <source>Add Region</source>
        <translation>പ്രദേശം ചേർക്കുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Region Code (e.g. R01)</source>
        <translation>പ്രദേശ കോഡ് (ഉദാ: R01)</translation>
    </message>
    <message>
        <source>Region Name *</source>
        <translation>പ്രദേശത്തിന്റെ പേര് *</translation>
    </message>
</context>
<context>
    <name>ManageRegionsScreenState</name>
    <message>
        <source>No regions yet.</source>
        <translation>ഇതുവരെ പ്രദേശങ്ങളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Loading regions</source>
        <translation>പ്രദേശങ്ങൾ ലോഡ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Saving the region</source>
        <translation>പ്രദേശം സേവ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Region code %1 already exists.</source>
        <translation>പ്രദേശ കോഡ് %1 ഇതിനകം നിലവിലുണ്ട്.</translation>
    </message>
    <message>
        <source>Deleting the region</source>
        <translation>പ്രദേശം ഡിലീറ്റ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Delete Region</source>
        <translation>പ്രദേശം ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; ഡിലീറ്റ് ചെയ്യണോ?</translation>
    </message>
</context>
<context>
    <name>MonthChart</name>
    <message>
        <source>Income and expense by month</source>
        <translation>മാസം തിരിച്ചുള്ള വരവും ചെലവും</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Top line %1</source>
        <translation>മുകളിലെ വര %1</translation>
    </message>
    <message>
        <source>Show the chart</source>
        <translation>ചാർട്ട് കാണിക്കുക</translation>
    </message>
    <message>
        <source>Hide the chart</source>
        <translation>ചാർട്ട് മറയ്ക്കുക</translation>
    </message>
    <message>
        <source>%1  Balance %2
Income %3  ·  Expense %4</source>
        <translation>%1  ബാക്കി %2
വരവ് %3  ·  ചെലവ് %4</translation>
    </message>
</context>
<context>
    <name>MonthChartModel</name>
    <message>
        <source>Income %1, expense %2, balance %3</source>
        <translation>വരവ് %1, ചെലവ് %2, ബാക്കി %3</translation>
    </message>
</context>
<context>
    <name>MonthFilterChip</name>
    <message>
        <source>Show the whole period</source>
        <translation>മുഴുവൻ കാലയളവും കാണിക്കുക</translation>
    </message>
</context>
<context>
    <name>PdfPageSource</name>
    <message>
        <source>The report file is no longer there.</source>
        <translation>റിപ്പോർട്ട് ഫയൽ ഇപ്പോൾ അവിടെയില്ല.</translation>
    </message>
    <message>
        <source>The report file cannot be read.</source>
        <translation>റിപ്പോർട്ട് ഫയൽ വായിക്കാൻ കഴിയുന്നില്ല.</translation>
    </message>
</context>
<context>
    <name>PdfPreviewScreen</name>
    <message>
        <source>Download</source>
        <translation>ഡൗൺലോഡ്</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ഷെയർ ചെയ്യുക</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>പേജ് %1 / %2</translation>
    </message>
</context>
<context>
    <name>PdfPreviewScreenState</name>
    <message>
        <source>Download</source>
        <translation>ഡൗൺലോഡ്</translation>
    </message>
    <message>
        <source>There is nothing to print any more.</source>
        <translation>ഇനി പ്രിന്റ് ചെയ്യാൻ ഒന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Could not save: %1</source>
        <translation>സേവ് ചെയ്യാൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
    <message>
        <source>The report is no longer available.</source>
        <translation>റിപ്പോർട്ട് ഇപ്പോൾ ലഭ്യമല്ല.</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>റിപ്പോർട്ട് സേവ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF രേഖ (*.pdf)</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translation>റിപ്പോർട്ട് സേവ് ചെയ്തു: %1</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ഷെയർ ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Could not share: %1</source>
        <translation>ഷെയർ ചെയ്യാൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Cannot save the preference &quot;%1&quot; to %2.</source>
        <translation>&quot;%1&quot; എന്ന ക്രമീകരണം %2-ൽ സേവ് ചെയ്യാൻ കഴിയുന്നില്ല.</translation>
    </message>
</context>
<context>
    <name>PreviewDocument</name>
    <message>
        <source>The report file cannot be read.</source>
        <translation>റിപ്പോർട്ട് ഫയൽ വായിക്കാൻ കഴിയുന്നില്ല.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
</context>
<context>
    <name>QmlFileChooser</name>
    <message>
        <source>You cannot save in the folder %1: choose another folder.</source>
        <translation>%1 ഫോൾഡറിൽ സേവ് ചെയ്യാൻ കഴിയില്ല: മറ്റൊരു ഫോൾഡർ തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>Could not open the file dialog: %1</source>
        <translation>ഫയൽ ഡയലോഗ് തുറക്കാൻ കഴിഞ്ഞില്ല: %1</translation>
    </message>
</context>
<context>
    <name>ReportChoiceDialog</name>
    <message>
        <source>Members List</source>
        <translation>അംഗങ്ങളുടെ പട്ടിക</translation>
    </message>
    <message>
        <source>Dues Report</source>
        <translation>കുടിശ്ശിക റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Comprehensive Dues Report</source>
        <translation>സമഗ്ര കുടിശ്ശിക റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>All Regions</source>
        <translation>എല്ലാ പ്രദേശങ്ങളും</translation>
    </message>
    <message numerus="yes">
        <source>Select 2 to 6 Account Heads  (%n selected)</source>
        <translation>
            <numerusform>2 മുതൽ 6 വരെ അക്കൗണ്ട് ഹെഡുകൾ തിരഞ്ഞെടുക്കുക  (%n എണ്ണം തിരഞ്ഞെടുത്തു)</numerusform>
            <numerusform>2 മുതൽ 6 വരെ അക്കൗണ്ട് ഹെഡുകൾ തിരഞ്ഞെടുക്കുക  (%n എണ്ണം തിരഞ്ഞെടുത്തു)</numerusform>
        </translation>
    </message>
    <message>
        <source>Use the Dues Report for Single Head</source>
        <translation>ഒരു ഹെഡിന് കുടിശ്ശിക റിപ്പോർട്ട് ഉപയോഗിക്കുക</translation>
    </message>
    <message>
        <source>Landscape layout will be used</source>
        <translation>വീതിയുള്ള (landscape) പേജ് രീതി ഉപയോഗിക്കും</translation>
    </message>
</context>
<context>
    <name>ReportLanguageRow</name>
    <message>
        <source>Report language</source>
        <translation>റിപ്പോർട്ടുകളുടെ ഭാഷ</translation>
    </message>
</context>
<context>
    <name>ReportScreenState</name>
    <message>
        <source>The report %1 cannot be asked for on this screen.</source>
        <translation>%1 റിപ്പോർട്ട് ഈ സ്ക്രീനിൽ നിന്ന് ആവശ്യപ്പെടാൻ കഴിയില്ല.</translation>
    </message>
</context>
<context>
    <name>ReportSharing</name>
    <message>
        <source>No application to open PDF files was found.</source>
        <translation>PDF ഫയലുകൾ തുറക്കാനുള്ള ആപ്ലിക്കേഷനൊന്നും കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>The PDF viewer could not open the file (%1 ended with code %2).</source>
        <translation>PDF വ്യൂവറിന് ഫയൽ തുറക്കാൻ കഴിഞ്ഞില്ല (%1 കോഡ് %2 നൽകി അവസാനിച്ചു).</translation>
    </message>
    <message>
        <source>Cannot make a folder for the shared file: %1</source>
        <translation>ഷെയർ ചെയ്യുന്ന ഫയലിനായി ഫോൾഡർ ഉണ്ടാക്കാൻ കഴിയുന്നില്ല: %1</translation>
    </message>
</context>
<context>
    <name>ReportsScreen</name>
    <message>
        <source>Reports</source>
        <translation>റിപ്പോർട്ടുകൾ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Receipts and Vouchers</source>
        <translation>രസീതുകളും വൗച്ചറുകളും</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>സ്റ്റേറ്റ്മെന്റുകൾ</translation>
    </message>
    <message>
        <source>Advanced Reports  (Parent Summary, Dues, Members)</source>
        <translation>വിപുലമായ റിപ്പോർട്ടുകൾ  (പേരന്റ് ഹെഡ് സംഗ്രഹം, കുടിശ്ശിക, അംഗങ്ങൾ)</translation>
    </message>
    <message>
        <source>Back to Home</source>
        <translation>ഹോമിലേക്ക് മടങ്ങുക</translation>
    </message>
    <message>
        <source>Generating PDF…</source>
        <translation>PDF തയ്യാറാക്കുന്നു…</translation>
    </message>
    <message>
        <source>Donor / Member Statement</source>
        <translation>ദാതാവ് / അംഗം സ്റ്റേറ്റ്മെന്റ്</translation>
    </message>
    <message>
        <source>Enter the Donor Code to generate the statement:</source>
        <translation>സ്റ്റേറ്റ്മെന്റ് തയ്യാറാക്കാൻ ദാതാവിന്റെ കോഡ് നൽകുക:</translation>
    </message>
    <message>
        <source>Donor Code</source>
        <translation>ദാതാവിന്റെ കോഡ്</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>തയ്യാറാക്കുക</translation>
    </message>
    <message>
        <source>Account Head Ledger for a Region</source>
        <translation>ഒരു പ്രദേശത്തെ അക്കൗണ്ട് ഹെഡ് ലെഡ്ജർ</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>No donor-linked transactions found for this region.</source>
        <translation>ഈ പ്രദേശത്ത് ദാതാക്കളുമായി ബന്ധിപ്പിച്ച ഇടപാടുകളില്ല.</translation>
    </message>
    <message numerus="yes">
        <source>Account Head (%n with donor transactions)</source>
        <translation>
            <numerusform>അക്കൗണ്ട് ഹെഡ് (ദാതാക്കളുടെ ഇടപാടുകളുള്ളവ %n)</numerusform>
            <numerusform>അക്കൗണ്ട് ഹെഡ് (ദാതാക്കളുടെ ഇടപാടുകളുള്ളവ %n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportsScreenState</name>
    <message>
        <source>Region head dialog</source>
        <translation>പ്രദേശവും ഹെഡും ചോദിക്കുന്നത്</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>ശരി</translation>
    </message>
</context>
<context>
    <name>SafetyCopies</name>
    <message>
        <source>Could not make the folder &quot;%1&quot; for the safety copy.</source>
        <translation>സേഫ്റ്റി കോപ്പിക്കായി &quot;%1&quot; ഫോൾഡർ ഉണ്ടാക്കാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Could not write in the folder &quot;%1&quot; for the safety copy.</source>
        <translation>സേഫ്റ്റി കോപ്പിക്കായി &quot;%1&quot; ഫോൾഡറിൽ എഴുതാൻ കഴിഞ്ഞില്ല.</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; വായിക്കാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
    <message>
        <source>A safety copy of the books before this %1: %2</source>
        <extracomment>%1: the operation (&quot;restore&quot;, &quot;closing of the year&quot;); %2: the copy&apos;s file.</extracomment>
        <translation>ഈ പ്രവർത്തനത്തിന് (%1) മുമ്പുള്ള കണക്കുകളുടെ സേഫ്റ്റി കോപ്പി: %2</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>migration</source>
        <translation>Migration</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>മായ്ക്കൽ</translation>
    </message>
    <message>
        <source>undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>ദിവസേനയുള്ള ബാക്കപ്പ്</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യൽ</translation>
    </message>
</context>
<context>
    <name>ScreenState</name>
    <message>
        <source>unknown error</source>
        <translation>അറിയാത്ത പിശക്</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>പ്രവർത്തനം</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <extracomment>A screen&apos;s operation failed; %1 names it (&quot;Saving the donor&quot;), %2 says why.</extracomment>
        <translation>%1 പരാജയപ്പെട്ടു: %2</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Error generating report: %1</source>
        <translation>റിപ്പോർട്ട് തയ്യാറാക്കുന്നതിൽ പിശക്: %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Discard this entry?</source>
        <translation>ഈ എൻട്രി ഒഴിവാക്കണോ?</translation>
    </message>
    <message>
        <source>What you typed is not saved.</source>
        <translation>നിങ്ങൾ ടൈപ്പ് ചെയ്തത് സേവ് ചെയ്തിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ഒഴിവാക്കുക</translation>
    </message>
    <message>
        <source>Keep Typing</source>
        <translation>ടൈപ്പിംഗ് തുടരുക</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search (Ctrl+F)</source>
        <translation>തിരയുക (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <translation>ക്രമീകരണങ്ങൾ</translation>
    </message>
    <message>
        <source>Data Management</source>
        <translation>ഡാറ്റ മാനേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel-ലേക്ക് Export ചെയ്യുക</translation>
    </message>
    <message>
        <source>Back up all data to a .xlsx file</source>
        <translation>എല്ലാ വിവരങ്ങളും ഒരു .xlsx ഫയലിലേക്ക് ബാക്കപ്പ് ചെയ്യുന്നു</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel-ൽ നിന്ന് Import ചെയ്യുക</translation>
    </message>
    <message>
        <source>Merge data from a backup .xlsx file</source>
        <translation>ഒരു ബാക്കപ്പ് .xlsx ഫയലിലെ വിവരങ്ങൾ ലയിപ്പിക്കുന്നു</translation>
    </message>
    <message>
        <source>Reset &amp; Restore from Excel</source>
        <translation>എല്ലാം മായ്ച്ച് Excel-ൽ നിന്ന് Restore ചെയ്യുക</translation>
    </message>
    <message>
        <source>Erase all data and restore from backup — use for crash recovery or device migration</source>
        <translation>എല്ലാം മായ്ച്ച് ബാക്കപ്പിൽ നിന്ന് പുനഃസ്ഥാപിക്കുന്നു — ഒരു തകരാറിന് ശേഷമോ പുതിയ ഉപകരണത്തിലോ</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>എല്ലാ വിവരങ്ങളും മായ്ക്കുക</translation>
    </message>
    <message>
        <source>Permanently erase all data from this device</source>
        <translation>ഈ ഉപകരണത്തിലെ എല്ലാ വിവരങ്ങളും സ്ഥിരമായി മായ്ക്കുന്നു</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <translation>അവസാന മാറ്റം Undo ചെയ്യുക</translation>
    </message>
    <message>
        <source>Put the books back as they were before the last restore, import, overwrite, migration or erase</source>
        <translation>അവസാനത്തെ restore, import, overwrite, migration അല്ലെങ്കിൽ erase-ന് മുമ്പുള്ള അവസ്ഥയിലേക്ക് കണക്കുകൾ തിരികെ കൊണ്ടുവരുന്നു</translation>
    </message>
    <message>
        <source>Transaction Management</source>
        <translation>ഇടപാട് മാനേജ്മെന്റ്</translation>
    </message>
    <message>
        <source>Overwrite Transactions</source>
        <translation>ഇടപാടുകൾ Overwrite ചെയ്യുക</translation>
    </message>
    <message>
        <source>Replace all Account Heads &amp; Transactions from backup — donor data untouched</source>
        <translation>എല്ലാ അക്കൗണ്ട് ഹെഡുകളും ഇടപാടുകളും ബാക്കപ്പിലുള്ളവ കൊണ്ട് മാറ്റുന്നു — ദാതാക്കളുടെ വിവരങ്ങളെ ബാധിക്കില്ല</translation>
    </message>
    <message>
        <source>Migrate from Tandrel</source>
        <translation>Tandrel-ൽ നിന്ന് Migrate ചെയ്യുക</translation>
    </message>
    <message>
        <source>Bring data from a Tandrel backup (.xlsx) — skips duplicates, existing data untouched.</source>
        <translation>ഒരു Tandrel ബാക്കപ്പിലെ (.xlsx) വിവരങ്ങൾ കൊണ്ടുവരുന്നു — ആവർത്തനങ്ങൾ ഒഴിവാക്കും, നിലവിലുള്ള വിവരങ്ങളെ ബാധിക്കില്ല.</translation>
    </message>
    <message>
        <source>Close the Year</source>
        <translation>വർഷം ക്ലോസ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Bring the period&apos;s closing balance forward as the next year&apos;s opening balances, then move the period on</source>
        <translation>കാലയളവിന്റെ അവസാന ബാക്കി അടുത്ത വർഷത്തെ പ്രാരംഭ ബാക്കിയായി കൊണ്ടുപോകുന്നു, പിന്നെ കാലയളവ് മുന്നോട്ട് നീക്കുന്നു</translation>
    </message>
    <message>
        <source>App Info</source>
        <translation>ആപ്പ് വിവരം</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>പതിപ്പ്</translation>
    </message>
    <message>
        <source>Reading the books…</source>
        <translation>കണക്കുകൾ വായിക്കുന്നു…</translation>
    </message>
    <message>
        <source>Putting the books back…</source>
        <translation>കണക്കുകൾ തിരികെ കൊണ്ടുവരുന്നു…</translation>
    </message>
    <message>
        <source>Working on the books…</source>
        <translation>കണക്കുകളിൽ പ്രവർത്തിക്കുന്നു…</translation>
    </message>
</context>
<context>
    <name>SettingsScreenState</name>
    <message>
        <source>A safety copy is kept; Undo Last Change puts the books back.</source>
        <translation>ഒരു സേഫ്റ്റി കോപ്പി സൂക്ഷിക്കും; അവസാന മാറ്റം Undo ചെയ്യുക എന്നത് കണക്കുകൾ പഴയപടിയാക്കും.</translation>
    </message>
    <message>
        <source>These are the sample books: they are filled in afresh at the next start.</source>
        <translation>ഇവ Sample കണക്കുകളാണ്: അടുത്ത തവണ തുറക്കുമ്പോൾ ഇവ വീണ്ടും പുതുതായി നിറയ്ക്കും.</translation>
    </message>
    <message>
        <source>Result dialog</source>
        <translation>ഫല ഡയലോഗ്</translation>
    </message>
    <message>
        <source>Errors:</source>
        <translation>പിശകുകൾ:</translation>
    </message>
    <message>
        <source>Actual Database</source>
        <translation>Actual ഡാറ്റാബേസ്</translation>
    </message>
    <message>
        <source>Sample Database</source>
        <translation>Sample ഡാറ്റാബേസ്</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Backup saved to:
%1</source>
        <translation>ബാക്കപ്പ് സേവ് ചെയ്തത്:
%1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Migration</source>
        <translation>Migration</translation>
    </message>
    <message>
        <source>No safety copy of the books could be written, so nothing was changed:
%1</source>
        <translation>കണക്കുകളുടെ സേഫ്റ്റി കോപ്പി എഴുതാൻ കഴിഞ്ഞില്ല, അതിനാൽ ഒന്നും മാറ്റിയിട്ടില്ല:
%1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>മായ്ക്കൽ</translation>
    </message>
    <message>
        <source>Reset All Data</source>
        <translation>എല്ലാ വിവരങ്ങളും മായ്ക്കുക</translation>
    </message>
    <message>
        <source>This will permanently delete ALL data including:

  • All transactions
  • All donors and family members
  • All account heads, regions, relationships

%1</source>
        <translation>ഇത് താഴെ പറയുന്നവ ഉൾപ്പെടെ എല്ലാ വിവരങ്ങളും സ്ഥിരമായി ഡിലീറ്റ് ചെയ്യും:

  • എല്ലാ ഇടപാടുകളും
  • എല്ലാ ദാതാക്കളും കുടുംബാംഗങ്ങളും
  • എല്ലാ അക്കൗണ്ട് ഹെഡുകളും പ്രദേശങ്ങളും ബന്ധങ്ങളും

%1</translation>
    </message>
    <message>
        <source>Yes, Delete Everything</source>
        <translation>അതെ, എല്ലാം ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>റദ്ദാക്കുക</translation>
    </message>
    <message>
        <source>Are you absolutely sure?</source>
        <translation>നിങ്ങൾക്ക് ഉറപ്പാണോ?</translation>
    </message>
    <message>
        <source>All data will be erased. %1</source>
        <translation>എല്ലാ വിവരങ്ങളും മായ്ക്കപ്പെടും. %1</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>എല്ലാ വിവരങ്ങളും ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>No safety copy of the books could be written, so nothing was erased:
%1</source>
        <translation>കണക്കുകളുടെ സേഫ്റ്റി കോപ്പി എഴുതാൻ കഴിഞ്ഞില്ല, അതിനാൽ ഒന്നും മായ്ച്ചിട്ടില്ല:
%1</translation>
    </message>
    <message>
        <source>Reset Failed</source>
        <translation>മായ്ക്കൽ പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Reset Complete</source>
        <translation>മായ്ക്കൽ പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>All data has been erased.</source>
        <translation>എല്ലാ വിവരങ്ങളും മായ്ച്ചു.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>The sample database has no safety copies: its changes last only until the program closes.</source>
        <translation>Sample ഡാറ്റാബേസിന് സേഫ്റ്റി കോപ്പികളില്ല: അതിലെ മാറ്റങ്ങൾ പ്രോഗ്രാം അടയ്ക്കുന്നതുവരെ മാത്രമേ നിലനിൽക്കൂ.</translation>
    </message>
    <message>
        <source>Undo Failed</source>
        <translation>Undo പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Undo Last Change</source>
        <extracomment>%1: the operation (&quot;restore&quot;); %2: when its safety copy was taken.</extracomment>
        <translation>അവസാന മാറ്റം Undo ചെയ്യുക</translation>
    </message>
    <message>
        <source>There is no safety copy to put back: no restore, import, overwrite, migration or erase has changed these books yet.</source>
        <translation>തിരികെ വെക്കാൻ സേഫ്റ്റി കോപ്പിയില്ല: Restore, Import, Overwrite, Migration, മായ്ക്കൽ എന്നിവയൊന്നും ഇതുവരെ ഈ കണക്കുകളിൽ മാറ്റം വരുത്തിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Put the books back as they were before the %1 of %2?

The books as they are now are kept as a safety copy first, so this undo can be undone too.</source>
        <translation>%2-ലെ പ്രവർത്തനത്തിന് (%1) മുമ്പുണ്ടായിരുന്നതുപോലെ കണക്കുകൾ പഴയപടിയാക്കണോ?

ഇപ്പോഴത്തെ കണക്കുകൾ ആദ്യം ഒരു സേഫ്റ്റി കോപ്പിയായി സൂക്ഷിക്കും, അതിനാൽ ഈ Undo-യും Undo ചെയ്യാം.</translation>
    </message>
    <message>
        <source>Undo Complete</source>
        <translation>Undo പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>The books are back as they were before the %1 of %2.

%3</source>
        <translation>%2-ലെ പ്രവർത്തനത്തിന് (%1) മുമ്പുണ്ടായിരുന്നതുപോലെ കണക്കുകൾ പഴയപടിയാക്കി.

%3</translation>
    </message>
    <message>
        <source>Select Backup File</source>
        <translation>ബാക്കപ്പ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Import from Excel</source>
        <translation>Excel-ൽ നിന്ന് Import ചെയ്യുക</translation>
    </message>
    <message>
        <source>This will merge data from the backup file into the current database.

Existing records with the same ID will be overwritten.
New records will be added.

It is recommended to export a backup first before importing.</source>
        <translation>ഇത് ബാക്കപ്പ് ഫയലിലെ വിവരങ്ങൾ നിലവിലെ ഡാറ്റാബേസിലേക്ക് ചേർക്കും.

ഒരേ id ഉള്ള നിലവിലെ രേഖകൾ മാറ്റിയെഴുതും.
പുതിയ രേഖകൾ ചേർക്കും.

Import ചെയ്യുന്നതിന് മുമ്പ് ഒരു ബാക്കപ്പ് Export ചെയ്യുന്നത് നല്ലതാണ്.</translation>
    </message>
    <message>
        <source>Proceed with Import</source>
        <translation>Import തുടരുക</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>Import വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Import Completed with Warnings</source>
        <translation>മുന്നറിയിപ്പുകളോടെ Import പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Select Backup File to Restore</source>
        <translation>Restore ചെയ്യാനുള്ള ബാക്കപ്പ് ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Reset &amp; Restore</source>
        <translation>മായ്ച്ച് Restore ചെയ്യുക</translation>
    </message>
    <message>
        <source>This will ERASE ALL current data and replace it with the selected backup file.

Use this for:
  • Recovering from a system crash
  • Migrating to a new device

%1

Make sure you have selected the correct backup file.</source>
        <translation>ഇത് നിലവിലെ എല്ലാ വിവരങ്ങളും മായ്ച്ച് തിരഞ്ഞെടുത്ത ബാക്കപ്പ് ഫയലിലെ വിവരങ്ങൾ പകരം വെക്കും.

ഇതിന് ഉപയോഗിക്കാം:
  • സിസ്റ്റം തകരാറിന് ശേഷം വിവരങ്ങൾ വീണ്ടെടുക്കാൻ
  • പുതിയ ഉപകരണത്തിലേക്ക് മാറാൻ

%1

ശരിയായ ബാക്കപ്പ് ഫയലാണ് തിരഞ്ഞെടുത്തതെന്ന് ഉറപ്പാക്കുക.</translation>
    </message>
    <message>
        <source>Erase &amp; Restore</source>
        <translation>മായ്ച്ച് Restore ചെയ്യുക</translation>
    </message>
    <message>
        <source>All data has been restored from backup.</source>
        <translation>എല്ലാ വിവരങ്ങളും ബാക്കപ്പിൽ നിന്ന് Restore ചെയ്തു.</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Restore വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Restore Completed with Warnings</source>
        <translation>മുന്നറിയിപ്പുകളോടെ Restore പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Restore പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Overwrite Transactions</source>
        <translation>ഇടപാടുകൾ Overwrite ചെയ്യുക</translation>
    </message>
    <message>
        <source>This will DELETE all current Account Heads and Transactions and replace them with those from the selected backup file.

Donor records, Regions and Relationships are NOT affected.

%1</source>
        <translation>ഇത് നിലവിലെ എല്ലാ അക്കൗണ്ട് ഹെഡുകളും ഇടപാടുകളും ഡിലീറ്റ് ചെയ്ത് തിരഞ്ഞെടുത്ത ബാക്കപ്പ് ഫയലിലുള്ളവ പകരം വെക്കും.

ദാതാക്കളുടെ രേഖകൾ, പ്രദേശങ്ങൾ, ബന്ധങ്ങൾ എന്നിവയെ ഇത് ബാധിക്കില്ല.

%1</translation>
    </message>
    <message>
        <source>Account Heads and Transactions replaced from backup.</source>
        <translation>അക്കൗണ്ട് ഹെഡുകളും ഇടപാടുകളും ബാക്കപ്പിൽ നിന്ന് മാറ്റിവെച്ചു.</translation>
    </message>
    <message>
        <source>Overwrite Successful</source>
        <translation>Overwrite വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Overwrite Completed with Warnings</source>
        <translation>മുന്നറിയിപ്പുകളോടെ Overwrite പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Overwrite Failed</source>
        <translation>Overwrite പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Select Backup / Migration File</source>
        <translation>ബാക്കപ്പ് / Migration ഫയൽ തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Migrate from Tandrel</source>
        <translation>Tandrel-ൽ നിന്ന് Migrate ചെയ്യുക</translation>
    </message>
    <message>
        <source>Select the Excel backup exported from Tandrel.

All Regions, Relationships, Account Heads, Donors and Transactions will be added. Records that already exist are skipped, so no duplicates are created.

Each Account Head gets its own name as Parent Head. Heads with donor-linked transactions are marked Type = Personal; you can review both in Edit Account Heads.

Existing data is NOT deleted.</source>
        <translation>Tandrel-ൽ നിന്ന് Export ചെയ്ത Excel ബാക്കപ്പ് തിരഞ്ഞെടുക്കുക.

എല്ലാ പ്രദേശങ്ങളും ബന്ധങ്ങളും അക്കൗണ്ട് ഹെഡുകളും ദാതാക്കളും ഇടപാടുകളും ചേർക്കും. നിലവിലുള്ള രേഖകൾ ഒഴിവാക്കും, അതിനാൽ ഇരട്ടിപ്പുകൾ ഉണ്ടാകില്ല.

ഓരോ അക്കൗണ്ട് ഹെഡിനും അതിന്റെ സ്വന്തം പേര് പേരന്റ് ഹെഡായി ലഭിക്കും. ദാതാക്കളുമായി ബന്ധമുള്ള ഇടപാടുകളുള്ള ഹെഡുകൾക്ക് തരം = വ്യക്തിഗതം എന്ന് നൽകും; ഇവ രണ്ടും അക്കൗണ്ട് ഹെഡുകൾ തിരുത്തുക എന്നതിൽ പരിശോധിക്കാം.

നിലവിലുള്ള വിവരങ്ങൾ ഡിലീറ്റ് ചെയ്യില്ല.</translation>
    </message>
    <message>
        <source>Migrate</source>
        <translation>Migrate ചെയ്യുക</translation>
    </message>
    <message>
        <source>Migration Successful</source>
        <translation>Migration വിജയിച്ചു</translation>
    </message>
    <message>
        <source>Migration Completed with Warnings</source>
        <translation>മുന്നറിയിപ്പുകളോടെ Migration പൂർത്തിയായി</translation>
    </message>
    <message>
        <source>Migration Failed</source>
        <translation>Migration പരാജയപ്പെട്ടു</translation>
    </message>
    <message>
        <source>Nothing was changed: the question was open for more than %1 minutes, and the books cannot stay locked for longer. Please start again.</source>
        <translation>ഒന്നും മാറ്റിയിട്ടില്ല: ചോദ്യം %1 മിനിറ്റിലധികം തുറന്നിരുന്നു; അതിലേറെ നേരം കണക്കുകൾ പൂട്ടിവയ്ക്കാനാവില്ല. ദയവായി വീണ്ടും തുടങ്ങുക.</translation>
    </message>
    <message>
        <source>Nothing was changed: the books were needed elsewhere while the question was open. Please start again.</source>
        <translation>ഒന്നും മാറ്റിയിട്ടില്ല: ചോദ്യം തുറന്നിരിക്കെ കണക്കുകൾ മറ്റൊരിടത്ത് ആവശ്യമായി വന്നു. ദയവായി വീണ്ടും തുടങ്ങുക.</translation>
    </message>
</context>
<context>
    <name>SheetStream</name>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 has a cell or row reference &quot;%2&quot; outside the sheet&apos;s limits.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1-ൽ ഷീറ്റിന്റെ പരിധിക്ക് പുറത്തുള്ള &quot;%2&quot; എന്ന സെൽ അല്ലെങ്കിൽ വരി റഫറൻസുണ്ട്.</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: a string of more than %1 million characters.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1 ദശലക്ഷത്തിലധികം അക്ഷരങ്ങളുള്ള ഒരു ടെക്സ്റ്റ് ഉണ്ട്.</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 has a row with more than %2 cells.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1-ൽ %2-ലധികം സെല്ലുകളുള്ള ഒരു വരിയുണ്ട്.</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 has a row (row %2) with more than %3 million characters of text.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1-ൽ %3 ദശലക്ഷത്തിലധികം അക്ഷരങ്ങളുള്ള ഒരു വരിയുണ്ട് (വരി %2).</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 refers to a shared string that does not exist (%2).</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1 നിലവിലില്ലാത്ത ഒരു പങ്കിട്ട ടെക്സ്റ്റിനെ (%2) സൂചിപ്പിക്കുന്നു.</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>database is locked</source>
        <translation>ഡാറ്റാബേസ് മറ്റൊരു പ്രോഗ്രാം ഉപയോഗിക്കുകയാണ് (locked)</translation>
    </message>
    <message>
        <source>database table is locked</source>
        <translation>ഡാറ്റാബേസിലെ ഒരു ടേബിൾ മറ്റൊരു പ്രവർത്തനം ഉപയോഗിക്കുകയാണ് (locked)</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>ഡാറ്റാബേസ് അല്ലെങ്കിൽ ഡിസ്ക് നിറഞ്ഞിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>database disk image is malformed</source>
        <translation>ഡാറ്റാബേസ് ഫയൽ കേടായിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>file is not a database</source>
        <translation>ഫയൽ ഒരു ഡാറ്റാബേസ് അല്ല</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>ഡാറ്റാബേസ് ഫയൽ തുറക്കാൻ കഴിയുന്നില്ല</translation>
    </message>
    <message>
        <source>attempt to write a readonly database</source>
        <translation>വായിക്കാൻ മാത്രം അനുമതിയുള്ള ഡാറ്റാബേസിൽ എഴുതാൻ ശ്രമിച്ചു</translation>
    </message>
    <message>
        <source>disk I/O error</source>
        <translation>ഡിസ്ക് വായിക്കുന്നതിലോ എഴുതുന്നതിലോ പിശക്</translation>
    </message>
    <message>
        <source>access permission denied</source>
        <translation>അനുമതി നിഷേധിച്ചു</translation>
    </message>
    <message>
        <source>Cannot open database &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; ഡാറ്റാബേസ് തുറക്കാൻ കഴിയുന്നില്ല: %2</translation>
    </message>
    <message>
        <source>A number that is not finite cannot be stored.</source>
        <translation>പരിമിതമല്ലാത്ത ഒരു സംഖ്യ സൂക്ഷിക്കാൻ കഴിയില്ല.</translation>
    </message>
</context>
<context>
    <name>StoredWords</name>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>General</source>
        <translation>പൊതുവായത്</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>വ്യക്തിഗതം</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>പ്രാരംഭ ബാക്കി</translation>
    </message>
    <message>
        <source>Revenue receipt</source>
        <translation>റവന്യൂ വരവ്</translation>
    </message>
    <message>
        <source>Capital receipt</source>
        <translation>മൂലധന വരവ്</translation>
    </message>
    <message>
        <source>Revenue payment</source>
        <translation>റവന്യൂ ചെലവ്</translation>
    </message>
    <message>
        <source>Capital payment</source>
        <translation>മൂലധന ചെലവ്</translation>
    </message>
</context>
<context>
    <name>TandrelMigration</name>
    <message>
        <source>nothing was migrated</source>
        <translation>ഒന്നും Migrate ചെയ്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Transactions row %1: %2</source>
        <translation>Transactions വരി %1: %2</translation>
    </message>
    <message>
        <source>Transactions row %1: Account Head &quot;%2&quot; not found.</source>
        <translation>Transactions വരി %1: &quot;%2&quot; എന്ന അക്കൗണ്ട് ഹെഡ് കണ്ടെത്തിയില്ല.</translation>
    </message>
    <message>
        <source>File must contain at least an AccountHeads or Transactions sheet.</source>
        <translation>ഫയലിൽ കുറഞ്ഞത് AccountHeads അല്ലെങ്കിൽ Transactions ഷീറ്റ് എങ്കിലും വേണം.</translation>
    </message>
    <message>
        <source>%1 row %2: %3</source>
        <translation>%1 വരി %2: %3</translation>
    </message>
</context>
<context>
    <name>TypedDate</name>
    <message>
        <source>Enter a date from %1 to %2.</source>
        <translation>%1 മുതൽ %2 വരെയുള്ള ഒരു തീയതി നൽകുക.</translation>
    </message>
    <message>
        <source>Enter the date as %1 or yyyy-MM-dd.</source>
        <translation>തീയതി %1 അല്ലെങ്കിൽ yyyy-MM-dd രീതിയിൽ നൽകുക.</translation>
    </message>
</context>
<context>
    <name>UndoLastChange</name>
    <message>
        <source>The safety copy &quot;%1&quot; is damaged; the books were left unchanged.</source>
        <translation>&quot;%1&quot; എന്ന സേഫ്റ്റി കോപ്പി കേടായിരിക്കുന്നു; കണക്കുകളിൽ മാറ്റമൊന്നും വരുത്തിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>The safety copy &quot;%1&quot; is not books of this program (schema version %2); the books were left unchanged.</source>
        <translation>&quot;%1&quot; എന്ന സേഫ്റ്റി കോപ്പി ഈ പ്രോഗ്രാമിന്റെ കണക്കുകളല്ല (schema പതിപ്പ് %2); കണക്കുകളിൽ മാറ്റമൊന്നും വരുത്തിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>The sample database has no safety copies.</source>
        <translation>Sample ഡാറ്റാബേസിന് സേഫ്റ്റി കോപ്പികളില്ല.</translation>
    </message>
    <message>
        <source>There is no safety copy to put back.</source>
        <translation>തിരികെ വെക്കാൻ സേഫ്റ്റി കോപ്പിയില്ല.</translation>
    </message>
    <message>
        <source>The books kept changing while the undo started; nothing was undone.</source>
        <translation>Undo തുടങ്ങുമ്പോൾ കണക്കുകൾ മാറിക്കൊണ്ടിരുന്നു; ഒന്നും Undo ചെയ്തിട്ടില്ല.</translation>
    </message>
</context>
<context>
    <name>ViewTransactionsScreen</name>
    <message>
        <source>View / Edit / Delete Transactions</source>
        <translation>ഇടപാടുകൾ കാണുക / തിരുത്തുക / ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Type, Account Head and Amount cannot be edited. To correct these, delete the record and re-enter from the Dashboard.</source>
        <translation>തരം, അക്കൗണ്ട് ഹെഡ്, തുക എന്നിവ മാറ്റാൻ കഴിയില്ല. ഇവ തിരുത്താൻ, രേഖ ഡിലീറ്റ് ചെയ്ത് Dashboard-ൽ വീണ്ടും രേഖപ്പെടുത്തുക.</translation>
    </message>
    <message>
        <source>Search by description, voucher, account head…</source>
        <translation>വിവരണം, വൗച്ചർ, അക്കൗണ്ട് ഹെഡ് കൊണ്ട് തിരയുക…</translation>
    </message>
    <message>
        <source>Search by date (e.g. 2026-06)</source>
        <translation>തീയതി കൊണ്ട് തിരയുക (ഉദാ: 2026-06)</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Voucher | Date</source>
        <translation>വൗച്ചർ | തീയതി</translation>
    </message>
    <message>
        <source>Date | Voucher</source>
        <translation>തീയതി | വൗച്ചർ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>വൗച്ചർ</translation>
    </message>
    <message>
        <source>Acct Head</source>
        <translation>ഹെഡ്</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Donor ID</source>
        <translation>ദാതാവ്</translation>
    </message>
    <message>
        <source>Ledger Ref</source>
        <translation>ലെഡ്ജർ റഫ.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>തിരുത്തുക</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>വരവ്</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>രസീത്</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Donor %1</source>
        <translation>ദാതാവ് %1</translation>
    </message>
    <message>
        <source>Ref %1</source>
        <translation>റഫ. %1</translation>
    </message>
    <message>
        <source>Edit Transaction</source>
        <translation>ഇടപാട് തിരുത്തുക</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>അപ്ഡേറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Date *</source>
        <translation>തീയതി *</translation>
    </message>
    <message>
        <source>Voucher / Receipt No *</source>
        <translation>വൗച്ചർ / രസീത് നമ്പർ *</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Manual Ledger Ref</source>
        <translation>പഴയ ലെഡ്ജർ റഫറൻസ്</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>column</comment>
        <translation>പ്രിന്റ്</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>column</comment>
        <translation>തിരുത്ത്</translation>
    </message>
    <message>
        <source>Del</source>
        <comment>column</comment>
        <translation>ഡിലീറ്റ്</translation>
    </message>
</context>
<context>
    <name>ViewTransactionsScreenState</name>
    <message>
        <source>1 record</source>
        <translation>ഒരു രേഖ</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n രേഖ</numerusform>
            <numerusform>%n രേഖകൾ</numerusform>
        </translation>
    </message>
    <message>
        <source>No transactions in this period.</source>
        <translation>ഈ കാലയളവിൽ ഇടപാടുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>No records match your search.</source>
        <translation>തിരച്ചിലിന് യോജിക്കുന്ന രേഖകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>Showing: %1 — %2</source>
        <translation>കാണിക്കുന്നത്: %1 — %2</translation>
    </message>
    <message>
        <source>Loading vouchers</source>
        <translation>വൗച്ചറുകൾ ലോഡ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Type: %1  |  Account Head: %2  |  Amount: %3</source>
        <translation>തരം: %1  |  അക്കൗണ്ട് ഹെഡ്: %2  |  തുക: %3</translation>
    </message>
    <message>
        <source>Picking the date</source>
        <translation>തീയതി തിരഞ്ഞെടുക്കുന്നത്</translation>
    </message>
    <message>
        <source>Closing the form</source>
        <translation>ഫോം അടയ്ക്കുന്നത്</translation>
    </message>
    <message>
        <source>Updating the voucher</source>
        <translation>വൗച്ചർ അപ്ഡേറ്റ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Transaction updated.</source>
        <translation>ഇടപാട് അപ്ഡേറ്റ് ചെയ്തു.</translation>
    </message>
    <message>
        <source>Deleting the voucher</source>
        <translation>വൗച്ചർ ഡിലീറ്റ് ചെയ്യുന്നത്</translation>
    </message>
    <message>
        <source>Delete Transaction</source>
        <translation>ഇടപാട് ഡിലീറ്റ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Delete voucher &quot;%1&quot; dated %2?

This cannot be undone.</source>
        <translation>%2 തീയതിയിലുള്ള &quot;%1&quot; വൗച്ചർ ഡിലീറ്റ് ചെയ്യണോ?

ഇത് പിന്നീട് തിരുത്താനാവില്ല.</translation>
    </message>
    <message>
        <source>Transaction deleted.</source>
        <translation>ഇടപാട് ഡിലീറ്റ് ചെയ്തു.</translation>
    </message>
</context>
<context>
    <name>VoucherListFooter</name>
    <message>
        <source>No transactions yet.</source>
        <translation>ഇടപാടുകൾ ഇതുവരെയില്ല.</translation>
    </message>
</context>
<context>
    <name>VoucherListHeader</name>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>Date  |  Voucher</source>
        <translation>തീയതി  |  വൗച്ചർ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>തുക</translation>
    </message>
</context>
<context>
    <name>VoucherReferences</name>
    <message>
        <source>the account head &quot;%1&quot; is not in the books</source>
        <translation>&quot;%1&quot; എന്ന അക്കൗണ്ട് ഹെഡ് കണക്കുകളിൽ ഇല്ല</translation>
    </message>
    <message>
        <source>the donor &quot;%1&quot; is not in the books</source>
        <translation>&quot;%1&quot; എന്ന ദാതാവ് കണക്കുകളിൽ ഇല്ല</translation>
    </message>
    <message>
        <source>: AccountHeads row %1 was refused</source>
        <translation>: AccountHeads വരി %1 നിരസിച്ചിരുന്നു</translation>
    </message>
    <message>
        <source>: Donors row %1 was refused</source>
        <translation>: Donors വരി %1 നിരസിച്ചിരുന്നു</translation>
    </message>
</context>
<context>
    <name>VoucherRow</name>
    <message>
        <source>Receipt</source>
        <translation>രസീത്</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>വൗച്ചർ</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>The file is not a valid .xlsx workbook: it holds no workbook part.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: അതിൽ വർക്ക്ബുക്ക് ഭാഗമില്ല.</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 holds more strings than its sheets could use.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1-ൽ ഷീറ്റുകൾക്ക് ഉപയോഗിക്കാവുന്നതിലും കൂടുതൽ ടെക്സ്റ്റുകളുണ്ട്.</translation>
    </message>
    <message>
        <source>The workbook holds more than %1 MB of shared text (%2), more than any backup of books could; it was not read.</source>
        <translation>വർക്ക്ബുക്കിൽ %1 MB-യിലധികം പങ്കിട്ട ടെക്സ്റ്റുണ്ട് (%2), കണക്കുകളുടെ ഒരു ബാക്കപ്പിലും ഇത്രയും ഉണ്ടാകില്ല; അത് വായിച്ചിട്ടില്ല.</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>the disk is full</source>
        <translation>ഡിസ്ക് നിറഞ്ഞിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; എഴുതാൻ കഴിഞ്ഞില്ല: %2</translation>
    </message>
</context>
<context>
    <name>XmlPart</name>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 cannot be read as XML (at byte %2: %3).</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1 XML ആയി വായിക്കാൻ കഴിയുന്നില്ല (ബൈറ്റ് %2-ൽ: %3).</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1 holds a document type declaration.</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1-ൽ ഒരു document type declaration ഉണ്ട്.</translation>
    </message>
</context>
<context>
    <name>YearClose</name>
    <message>
        <source>The year %1 has not ended: it ends on %2.</source>
        <translation>%1 വർഷം അവസാനിച്ചിട്ടില്ല: അത് %2-ന് അവസാനിക്കും.</translation>
    </message>
    <message>
        <source>The year %1 is already closed.</source>
        <translation>%1 വർഷം ഇതിനകം ക്ലോസ് ചെയ്തിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>No account head holds opening balances: give one the nature &quot;Opening balance&quot; on the Account Heads screen.</source>
        <translation>പ്രാരംഭ ബാക്കി സൂക്ഷിക്കുന്ന അക്കൗണ്ട് ഹെഡ് ഇല്ല: അക്കൗണ്ട് ഹെഡുകളുടെ സ്ക്രീനിൽ ഒന്നിന് &quot;പ്രാരംഭ ബാക്കി&quot; എന്ന സ്വഭാവം നൽകുക.</translation>
    </message>
    <message>
        <source>The amounts add up to %1; the closing balance is %2.</source>
        <translation>തുകകളുടെ ആകെ %1 ആണ്; അവസാന ബാക്കി %2 ആണ്.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not hold opening balances.</source>
        <translation>&quot;%1&quot; പ്രാരംഭ ബാക്കി സൂക്ഷിക്കുന്ന ഹെഡ് അല്ല.</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The backup file is damaged (%1: %2).</source>
        <translation>ബാക്കപ്പ് ഫയൽ കേടായിരിക്കുന്നു (%1: %2).</translation>
    </message>
    <message>
        <source>The file is not a valid .xlsx workbook: %1</source>
        <translation>ഫയൽ ശരിയായ .xlsx വർക്ക്ബുക്ക് അല്ല: %1</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB, the most a workbook part may hold.</source>
        <translation>%1 തുറക്കുമ്പോൾ %2 MB-യിൽ കൂടുതലാണ്, ഒരു വർക്ക്ബുക്ക് ഭാഗത്തിന് പരമാവധി അനുവദിച്ചതിലും കൂടുതൽ.</translation>
    </message>
    <message>
        <source>%1 unpacks to %2 MB from %3 KB, more than %4 times its packed size: no real workbook part packs that tightly.</source>
        <translation>%1 %3 KB-യിൽ നിന്ന് %2 MB ആയി തുറക്കുന്നു, ചുരുക്കിയ വലിപ്പത്തിന്റെ %4 മടങ്ങിലധികം: യഥാർത്ഥ വർക്ക്ബുക്ക് ഭാഗങ്ങൾ ഇത്രയും ചുരുങ്ങില്ല.</translation>
    </message>
    <message>
        <source>its data cannot be unpacked</source>
        <translation>അതിലെ വിവരങ്ങൾ തുറക്കാൻ കഴിയുന്നില്ല</translation>
    </message>
    <message>
        <source>checksum mismatch</source>
        <translation>checksum യോജിക്കുന്നില്ല</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; വായിക്കാൻ കഴിയുന്നില്ല: %2</translation>
    </message>
    <message>
        <source>it is not a zip archive, or the archive is damaged or incomplete.</source>
        <translation>ഇതൊരു zip ആർക്കൈവ് അല്ല, അല്ലെങ്കിൽ ആർക്കൈവ് കേടായതോ അപൂർണ്ണമോ ആണ്.</translation>
    </message>
    <message>
        <source>the zip archive&apos;s directory is damaged.</source>
        <translation>zip ആർക്കൈവിന്റെ ഉള്ളടക്കപ്പട്ടിക കേടായിരിക്കുന്നു.</translation>
    </message>
    <message>
        <source>its headers disagree</source>
        <translation>അതിന്റെ തലക്കെട്ടുകൾ തമ്മിൽ യോജിക്കുന്നില്ല</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 ഇല്ല.</translation>
    </message>
    <message>
        <source>its directory entry cannot be read</source>
        <translation>അതിന്റെ ഉള്ളടക്കപ്പട്ടികയിലെ രേഖ വായിക്കാൻ കഴിയുന്നില്ല</translation>
    </message>
    <message>
        <source>%1 is packed with a method other than deflate.</source>
        <translation>%1 deflate അല്ലാത്ത ഒരു രീതിയിലാണ് ചുരുക്കിയിരിക്കുന്നത്.</translation>
    </message>
</context>
</TS>
