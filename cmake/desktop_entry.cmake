# Run by `cmake --install`, when the prefix is known: writes the desktop entry from entry_template to
# entry_file, naming the installed program by its full path, and installs it.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin playhouse OUTPUT_VARIABLE program)
# Quoted for the spaces a folder may have. Inside the quotes ", `, $ and \ take a backslash; then, as in any
# value of the entry, each backslash is doubled, and % is doubled so as not to read as a field code.
string(REGEX REPLACE [[(["`$\])]] [[\\\1]] program "${program}")
string(REPLACE [[\]] [[\\]] program "${program}")
string(REPLACE % %% program "${program}")
set(program "\"${program}\"")

configure_file(${entry_template} ${entry_file} @ONLY)
file(INSTALL ${entry_file} DESTINATION ${prefix}/share/applications)
