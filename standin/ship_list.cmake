# Copies the list file FROM to TO, ending its lines with CR LF.
file(READ ${FROM} text)
string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
file(WRITE ${TO} "${text}")
