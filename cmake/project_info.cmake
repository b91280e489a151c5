# The one place for the version and the maintainer. The project, the .deb, its
# changelog, the Windows version block and the About line take them from here.
set(TANDREL_VERSION 1.0.0)
# The build of this version: the package's and the version block's "1.0.0+1".
set(TANDREL_BUILD_NUMBER 1)
set(TANDREL_FULL_VERSION "${TANDREL_VERSION}+${TANDREL_BUILD_NUMBER}")
set(TANDREL_MAINTAINER "Tandrel Plus maintainers <maintainers@users.noreply.c-seed-7819092f.example>")
