<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml" sourcelanguage="en">
<context>
    <name>Report</name>
    <message>
        <source>Unknown</source>
        <translation>അജ്ഞാതം</translation>
    </message>
    <message>
        <source>Account Head</source>
        <translation>അക്കൗണ്ട് ഹെഡ്</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>വിവരണം</translation>
    </message>
    <message>
        <source>Income (%1)</source>
        <translation>വരവ് (%1)</translation>
    </message>
    <message>
        <source>Expense (%1)</source>
        <translation>ചെലവ് (%1)</translation>
    </message>
    <message>
        <source>Total Income</source>
        <translation>ആകെ വരവ്</translation>
    </message>
    <message>
        <source>Total Expense</source>
        <translation>ആകെ ചെലവ്</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ബാക്കി</translation>
    </message>
    <message>
        <source>Cash Book</source>
        <translation>ക്യാഷ് ബുക്ക്</translation>
    </message>
    <message>
        <source>Ln</source>
        <translation>വരി</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>റഫ.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>തരം</translation>
    </message>
    <message>
        <source>R/V</source>
        <translation>വൗച്ചർ</translation>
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
        <source>Date: %1</source>
        <translation>തീയതി: %1</translation>
    </message>
    <message>
        <source>Total of %1</source>
        <translation>ആകെ: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>വരി</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>R/V No</source>
        <translation>വൗച്ചർ നമ്പർ</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>പേജ്: %1</translation>
    </message>
    <message>
        <source>Total of Page %1</source>
        <translation>ആകെ: പേജ് %1</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>തുക (%1)</translation>
    </message>
    <message>
        <source>Donor Statement of %1</source>
        <translation>ദാതാവ് സ്റ്റേറ്റ്മെന്റ്: %1</translation>
    </message>
    <message>
        <source>For All Periods (Complete History)</source>
        <translation>എല്ലാ കാലയളവുകളും (മുഴുവൻ ചരിത്രം)</translation>
    </message>
    <message>
        <source>Print Date: </source>
        <translation>പ്രിന്റ് തീയതി: </translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>വൗച്ചർ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Region Summary</source>
        <translation>പ്രദേശ സംഗ്രഹം</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>പ്രദേശം</translation>
    </message>
    <message>
        <source>Total Amount (%1)</source>
        <translation>ആകെ തുക (%1)</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>മൊത്തം ആകെ</translation>
    </message>
    <message>
        <source>Region Account Head Summary</source>
        <translation>പ്രദേശ അക്കൗണ്ട് ഹെഡ് സംഗ്രഹം</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>ആകെ %1</translation>
    </message>
    <message>
        <source>A blank amount means dues are yet to be collected.</source>
        <translation>തുക ഇല്ലാത്തിടത്ത് കുടിശ്ശിക ഇനിയും പിരിക്കാനുണ്ട്.</translation>
    </message>
    <message>
        <source>All Regions</source>
        <translation>എല്ലാ പ്രദേശങ്ങളും</translation>
    </message>
    <message>
        <source>  (%1 of %2 paid)</source>
        <translation>  (%1 / %2 അടച്ചു)</translation>
    </message>
    <message>
        <source>%1 member</source>
        <translation>%1 അംഗം</translation>
    </message>
    <message>
        <source>%1 members</source>
        <translation>%1 അംഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Dues Report: %1 - %2</source>
        <translation>കുടിശ്ശിക റിപ്പോർട്ട്: %1 - %2</translation>
    </message>
    <message>
        <source>Sl #</source>
        <translation>ക്ര. നം.</translation>
    </message>
    <message>
        <source>Member Details</source>
        <translation>അംഗത്തിന്റെ വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>Paid (%1)</source>
        <translation>അടച്ചത് (%1)</translation>
    </message>
    <message>
        <source>Grand Total - All Regions</source>
        <translation>മൊത്തം ആകെ - എല്ലാ പ്രദേശങ്ങളും</translation>
    </message>
    <message>
        <source>Total collected</source>
        <translation>ആകെ പിരിച്ചത്</translation>
    </message>
    <message>
        <source>Comprehensive Dues Report - %1</source>
        <translation>സമഗ്ര കുടിശ്ശിക റിപ്പോർട്ട് - %1</translation>
    </message>
    <message>
        <source>Region: %1</source>
        <translation>പ്രദേശം: %1</translation>
    </message>
    <message>
        <source>Members List</source>
        <translation>അംഗങ്ങളുടെ പട്ടിക</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Family Name (Family Code)</source>
        <translation>കുടുംബപ്പേര് (കുടുംബ കോഡ്)</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>ഫോൺ</translation>
    </message>
    <message>
        <source>Total Members</source>
        <translation>ആകെ അംഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Summary of Parent Accounts (Alphabetical)</source>
        <translation>പേരന്റ് ഹെഡുകളുടെ സംഗ്രഹം (അക്ഷരമാലാക്രമം)</translation>
    </message>
    <message>
        <source>Summary of Parent Accounts (Sequence)</source>
        <translation>പേരന്റ് ഹെഡുകളുടെ സംഗ്രഹം (ക്രമനമ്പർ ക്രമം)</translation>
    </message>
    <message>
        <source>Parent Head</source>
        <translation>പേരന്റ് ഹെഡ്</translation>
    </message>
    <message>
        <source>Sub Total of %1</source>
        <translation>ഉപമൊത്തം: %1</translation>
    </message>
    <message>
        <source>(continued)</source>
        <translation>(തുടർച്ച)</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>കാലയളവ്: %1 മുതൽ %2 വരെ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>നമ്പർ</translation>
    </message>
    <message>
        <source>Donor</source>
        <translation>ദാതാവ്</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>ഹെഡ്</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>നൽകിയോ</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>തവണ</translation>
    </message>
    <message>
        <source>Receipt Register (by Head)</source>
        <translation>രസീത് രജിസ്റ്റർ (ഹെഡ് തിരിച്ച്)</translation>
    </message>
    <message>
        <source>Receipt Register</source>
        <translation>രസീത് രജിസ്റ്റർ</translation>
    </message>
    <message>
        <source>Missing numbers: </source>
        <translation>ഇല്ലാത്ത നമ്പറുകൾ: </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ഉവ്വ്</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ഇല്ല</translation>
    </message>
    <message>
        <source>Statement of Giving</source>
        <translation>സംഭാവന സ്റ്റേറ്റ്മെന്റ്</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>രസീത് നമ്പർ</translation>
    </message>
    <message>
        <source>Region: %1   -   %2</source>
        <translation>പ്രദേശം: %1   -   %2</translation>
    </message>
    <message>
        <source>No Region</source>
        <translation>പ്രദേശം ഇല്ല</translation>
    </message>
    <message>
        <source>Current Period (%1)</source>
        <translation>ഈ കാലയളവ് (%1)</translation>
    </message>
    <message>
        <source>Previous Year (%1)</source>
        <translation>കഴിഞ്ഞ വർഷം (%1)</translation>
    </message>
    <message>
        <source>Receipts and Payments Account</source>
        <translation>വരവുകളും പണമടവുകളും കണക്ക്</translation>
    </message>
    <message>
        <source>Receipts</source>
        <translation>വരവുകൾ</translation>
    </message>
    <message>
        <source>Particulars</source>
        <translation>വിവരങ്ങൾ</translation>
    </message>
    <message>
        <source>To Opening balances</source>
        <translation>പ്രാരംഭ ബാക്കികൾ</translation>
    </message>
    <message>
        <source>To Revenue receipts</source>
        <translation>റവന്യൂ വരവുകൾ</translation>
    </message>
    <message>
        <source>To Capital receipts</source>
        <translation>മൂലധന വരവുകൾ</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>പണമടവുകൾ</translation>
    </message>
    <message>
        <source>By Revenue payments</source>
        <translation>റവന്യൂ പണമടവുകൾ</translation>
    </message>
    <message>
        <source>By Capital payments</source>
        <translation>മൂലധന പണമടവുകൾ</translation>
    </message>
    <message>
        <source>By Closing balance</source>
        <translation>അവസാന ബാക്കി</translation>
    </message>
    <message>
        <source>Income and Expenditure Account</source>
        <translation>വരുമാനവും ചെലവും കണക്ക്</translation>
    </message>
    <message>
        <source>Expenditure</source>
        <translation>ചെലവ്</translation>
    </message>
    <message>
        <source>Total Expenditure</source>
        <translation>ആകെ ചെലവ്</translation>
    </message>
    <message>
        <source>Excess of income over expenditure</source>
        <translation>ചെലവിനേക്കാൾ അധികമുള്ള വരവ്</translation>
    </message>
    <message>
        <source>Excess of expenditure over income</source>
        <translation>വരവിനേക്കാൾ അധികമുള്ള ചെലവ്</translation>
    </message>
    <message>
        <source>Year-on-Year Summary</source>
        <translation>വർഷാവർഷ സംഗ്രഹം</translation>
    </message>
    <message>
        <source>Change (%1)</source>
        <translation>മാറ്റം (%1)</translation>
    </message>
    <message>
        <source>Change %</source>
        <translation>മാറ്റം %</translation>
    </message>
    <message>
        <source>Summary of Accounts</source>
        <translation>കണക്കുകളുടെ സംഗ്രഹം</translation>
    </message>
    <message>
        <source>Ledger Report</source>
        <translation>ലെഡ്ജർ റിപ്പോർട്ട്</translation>
    </message>
    <message>
        <source>Grand Total of %1</source>
        <translation>മൊത്തം ആകെ: %1</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>രസീത്</translation>
    </message>
    <message>
        <source>PAYMENT VOUCHER</source>
        <translation>പേയ്മെന്റ് വൗച്ചർ</translation>
    </message>
    <message>
        <source>Receipt No. </source>
        <translation>രസീത് നമ്പർ </translation>
    </message>
    <message>
        <source>Voucher No. </source>
        <translation>വൗച്ചർ നമ്പർ </translation>
    </message>
    <message>
        <source>Received with thanks from</source>
        <translation>നന്ദിപൂർവ്വം സ്വീകരിച്ചത്</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>നൽകിയത്</translation>
    </message>
    <message>
        <source>towards</source>
        <translation>വകയിൽ</translation>
    </message>
    <message>
        <source>the sum of</source>
        <translation>തുക</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>കുറിപ്പുകൾ</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>തയ്യാറാക്കിയത്</translation>
    </message>
    <message>
        <source>Approved by</source>
        <translation>അംഗീകരിച്ചത്</translation>
    </message>
    <message>
        <source>Received by</source>
        <translation>കൈപ്പറ്റിയത്</translation>
    </message>
    <message>
        <source>(No description)</source>
        <translation>(വിവരണം ഇല്ല)</translation>
    </message>
    <message>
        <source>Cash Book – Date Order</source>
        <translation>ക്യാഷ് ബുക്ക് – തീയതി ക്രമം</translation>
    </message>
    <message>
        <source>Cash Book – Manual Ledger Order</source>
        <translation>ക്യാഷ് ബുക്ക് – പഴയ ലെഡ്ജർ ക്രമം</translation>
    </message>
    <message>
        <source>Donor / Member Statement</source>
        <translation>ദാതാവ് / അംഗം സ്റ്റേറ്റ്മെന്റ്</translation>
    </message>
    <message>
        <source>No donor has the code %1.</source>
        <translation>%1 എന്ന കോഡുള്ള ദാതാവില്ല.</translation>
    </message>
    <message>
        <source>Account Head Ledger for a Region</source>
        <translation>ഒരു പ്രദേശത്തിന്റെ അക്കൗണ്ട് ഹെഡ് ലെഡ്ജർ</translation>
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
        <source>This voucher no longer exists.</source>
        <translation>ഈ വൗച്ചർ ഇപ്പോൾ നിലവിലില്ല.</translation>
    </message>
    <message>
        <source>Payment Vouchers of the Period</source>
        <translation>കാലയളവിലെ പേയ്മെന്റ് വൗച്ചറുകൾ</translation>
    </message>
    <message>
        <source>No payments in the period.</source>
        <translation>ഈ കാലയളവിൽ പേയ്മെന്റുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>No receipts in the period.</source>
        <translation>ഈ കാലയളവിൽ രസീതുകളൊന്നുമില്ല.</translation>
    </message>
    <message>
        <source>All Receipts of the Period</source>
        <translation>കാലയളവിലെ എല്ലാ രസീതുകളും</translation>
    </message>
    <message>
        <source>Giving Statements (All Donors)</source>
        <translation>സംഭാവന സ്റ്റേറ്റ്മെന്റുകൾ (എല്ലാ ദാതാക്കളും)</translation>
    </message>
    <message>
        <source>Summary of Accounts (Alphabetical)</source>
        <translation>കണക്കുകളുടെ സംഗ്രഹം (അക്ഷരമാലാക്രമം)</translation>
    </message>
    <message>
        <source>Summary of Accounts (Sequence)</source>
        <translation>കണക്കുകളുടെ സംഗ്രഹം (ക്രമനമ്പർ ക്രമം)</translation>
    </message>
    <message>
        <source>Ledger – Income</source>
        <translation>ലെഡ്ജർ – വരവ്</translation>
    </message>
    <message>
        <source>Ledger – Expense</source>
        <translation>ലെഡ്ജർ – ചെലവ്</translation>
    </message>
</context>
</TS>
